#pragma once

// Hands the keys the saved-list panel reacts to (Enter, Delete) to the core by their key
// codes; a key the core acted on goes no further.

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <functional>
#include <utility>

#include "core/wordlists/SavedLists.h"

class PanelKeys : public QObject {
public:
    using Handler = std::function<bool(QObject* target, int keyCode)>;

    PanelKeys(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return handler_(target, lexitile::kKeyReturn);
            case Qt::Key_Delete:
                return handler_(target, lexitile::kKeyDelete);
            default:
                return false;
        }
    }

private:
    Handler handler_;
};
