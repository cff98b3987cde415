#pragma once

#include <QWidget>

class QPlainTextEdit;

// The help window: one text box with the host's help, following the window's size.
class LThelp : public QWidget {
    Q_OBJECT
public:
    explicit LThelp(QWidget* parent = nullptr);

    QPlainTextEdit* text() const { return text_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The help in the card's language when it has one, else the English help.
    static QString helpText();
    void sizeText();

    QPlainTextEdit* text_ = nullptr;
};
