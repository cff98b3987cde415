#include "ui/CardLabel.h"

#include <QAccessible>

#include "ui/CardLabelAccessible.h"

CardLabel::CardLabel(QWidget* parent) : QLabel(parent) {
    // Captions can hold players' names: never markup.
    setTextFormat(Qt::PlainText);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&CardLabelAccessible::create);
        return true;
    }();
    (void)factoryInstalled;
}

void CardLabel::showText(const QString& shown) {
    if (text() == shown)
        return;
    const QString before = text();
    setText(shown);
    // A label with a name of its own announces nothing when its text changes.
    if (!accessibleName().isEmpty() && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, before, shown);
        QAccessible::updateAccessibility(&event);
    }
}
