#pragma once

// A list box of the card that knows whether the host's keys moved its current entry. Qt also
// makes an entry current by itself (the first one, when the list gets the focus back with
// none current, as when a menu closes): that is no choice of the host's.

#include <QKeyEvent>
#include <QListView>

class CardListView : public QListView {
public:
    using QListView::QListView;

    // True while a key pressed in the list is being handled.
    bool keyed() const { return keyed_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        keyed_ = true;
        QListView::keyPressEvent(event);
        keyed_ = false;
    }

private:
    bool keyed_ = false;
};
