#include "ui/LThelp.h"

#include <QFile>
#include <QPlainTextEdit>

#include "core/shell/HelpAndAbout.h"
#include "core/text/CardText.h"
#include "ui/CardIcon.h"
#include "ui/CardLanguage.h"
#include "ui/CardTexts.h"
#include "ui/Twips.h"

namespace {
const char* const kCaption = CARD_TEXT("Card", "Corvane Lexitile Help");
// The help in the card's language, where there is one: help_<language>.txt.
const char* const kHelpFiles = ":/help/help_";
constexpr int kMarginTwips = 200;
}  // namespace

LThelp::LThelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("LThelp");
    setWindowTitle(CardText(kCaption));
    setWindowIcon(CardIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::toPixels(7650), Twips::toPixels(6630));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text1");
    text_->setAccessibleName(CardText(CARD_TEXT("Card", "Help text")));
    text_->move(Twips::toPixels(60), 0);
    // The section beyond the old help makes the text longer than the window.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = text_->font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    text_->setFont(font);
    // What the host types here is theirs until the window closes.
    text_->setPlainText(helpText());
    sizeText();
}

QString LThelp::helpText() {
    QFile translated(QString::fromLatin1(kHelpFiles) + CardLanguage::Shown() + ".txt");
    if (translated.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString::fromUtf8(translated.readAll()).trimmed();
    const std::string text = lexitile::HelpText() + "\r\n\r\n" + lexitile::BeyondHelpText();
    return QString::fromStdString(text).replace("\r\n", "\n");
}

void LThelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sizeText();
}

void LThelp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    sizeText();
}

// The box follows the window, 200 twips short of its outer size both ways.
void LThelp::sizeText() {
    const QSize outer = frameGeometry().size();
    const int margin = Twips::toPixels(kMarginTwips);
    text_->resize(std::max(0, outer.width() - margin), std::max(0, outer.height() - margin));
}
