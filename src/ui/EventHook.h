#pragma once

// Turns an event on a widget into a call, for controls that have no signal for it. The hook
// lives as long as its target.

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

class EventHook : public QObject {
public:
    EventHook(QObject* target, QEvent::Type type, std::function<void(QEvent*)> action)
        : QObject(target), type_(type), action_(std::move(action)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            action_(event);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void(QEvent*)> action_;
};
