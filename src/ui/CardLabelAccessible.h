/*
 * Declares the accessibility interface of CardLabel as a widget interface joined with a text
 * interface. The selection, cursor and scrolling members do nothing, so tools can read the text
 * but never change it.
 */
#pragma once

#include <QAccessibleWidget>

class CardLabel;

// What assistive tools see of a CardLabel: its name, and its shown text as read-only text.
class CardLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CardLabelAccessible(CardLabel* label);

    // For QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    // Two text() overloads: this one answers by kind (name, description and so on), and the other
    // answers by character range.
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Read-only text: no selection, no cursor.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    // The label's current text, which every text member reads.
    QString shown() const;
};
