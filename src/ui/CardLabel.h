#pragma once

#include <QLabel>

// A label the card model writes to. Its accessible name may say what it is ("Letter 1",
// "Word count") while what it shows ("A", "9000 words") stays readable as its accessible text.
class CardLabel : public QLabel {
    Q_OBJECT
public:
    explicit CardLabel(QWidget* parent = nullptr);

    // Shows the text and tells assistive tools that it changed.
    void showText(const QString& text);
};
