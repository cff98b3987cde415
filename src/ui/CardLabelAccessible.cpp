/*
 * Presents a CardLabel to assistive tools as static text that can be read through the text
 * interface. create() answers the accessibility factory only for objects of class CardLabel.
 * text() uses the shown text as the name when the label has no accessible name of its own. Every
 * text-interface member reads the label's current text through shown() and keeps no state, so it
 * follows each showText() with no extra work.
 */
#include "ui/CardLabelAccessible.h"

#include <QFontMetrics>

#include "ui/CardLabel.h"

CardLabelAccessible::CardLabelAccessible(CardLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QAccessibleInterface* CardLabelAccessible::create(const QString& className, QObject* object) {
    if (className != QLatin1String("CardLabel"))
        return nullptr;
    auto* label = qobject_cast<CardLabel*>(object);
    return label ? new CardLabelAccessible(label) : nullptr;
}

QString CardLabelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shown();
    return QAccessibleWidget::text(kind);
}

void* CardLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void CardLabelAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString CardLabelAccessible::text(int startOffset, int endOffset) const {
    return shown().mid(startOffset, endOffset - startOffset);
}

int CardLabelAccessible::characterCount() const {
    return static_cast<int>(shown().size());
}

QRect CardLabelAccessible::characterRect(int offset) const {
    const QString all = shown();
    if (offset < 0 || offset >= all.size())
        return {};
    // Good enough for a one-line label: where the character falls in the text's box.
    const QFontMetrics metrics(widget()->font());
    const QRect box = metrics.boundingRect(
        rect(), static_cast<int>(static_cast<const QLabel*>(widget())->alignment()), all);
    // The character's left edge is the text box's left plus the width of the characters before it:
    // for "AB" at offset 1, x is box.left() plus the advance of "A".
    const int x = box.left() + metrics.horizontalAdvance(all.left(offset));
    return {x, box.top(), metrics.horizontalAdvance(all.at(offset)), box.height()};
}

// Tries each character's rect in turn and returns -1 when the point lies in none of them.
int CardLabelAccessible::offsetAtPoint(const QPoint& point) const {
    for (int i = 0; i < characterCount(); ++i) {
        if (characterRect(i).contains(point))
            return i;
    }
    return -1;
}

QString CardLabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QString CardLabelAccessible::shown() const {
    return static_cast<const QLabel*>(widget())->text();
}
