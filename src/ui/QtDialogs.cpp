/*
 * Shows the core's message, yes/no and text boxes as Qt dialogs, each run modally with exec() over
 * the parent window given at construction. Every text passes through displayText, so the core's
 * carriage returns become Qt line breaks, and every label is set to plain text so a player's name
 * in it is never read as markup. askYesNo and askYesNoDefaultYes share one helper and differ only
 * in which button starts as default.
 */
#include "ui/QtDialogs.h"
#include "ui/CardTexts.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

void QtDialogs::information(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Information, CardText(title), displayText(text), QMessageBox::Ok,
                    parent_);
    box.setTextFormat(Qt::PlainText);  // the text may name a player
    box.exec();
}

namespace {
// Escape always answers No, whichever button is the default, so only a real Yes returns true.
bool ask(QWidget* parent, const std::string& text, const std::string& title,
         QMessageBox::StandardButton first) {
    QMessageBox box(QMessageBox::Question, CardText(title), QtDialogs::displayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);  // the text may name a player
    box.setDefaultButton(first);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
}  // namespace

bool QtDialogs::askYesNo(const std::string& text, const std::string& title) {
    return ask(parent_, text, title, QMessageBox::No);
}

bool QtDialogs::askYesNoDefaultYes(const std::string& text, const std::string& title) {
    return ask(parent_, text, title, QMessageBox::Yes);
}

std::optional<std::string> QtDialogs::askText(const std::string& text, const std::string& title,
                                              const std::string& suggested) {
    QInputDialog box(parent_);
    box.setWindowTitle(CardText(title));
    box.setLabelText(displayText(text));
    // QInputDialog has no text format setting of its own, so each label it holds is set to plain
    // text.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    box.setTextValue(QString::fromStdString(suggested));
    // Cancel or closing gives no value, which callers can tell apart from an empty answer.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

QString QtDialogs::displayText(const std::string& text) {
    QString shown = CardText(text);
    // "\r\n" is replaced first: turning lone '\r' into '\n' first would make "a\r\nb" into two
    // line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}
