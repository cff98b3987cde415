#include "ui/LThelp.h"

#include <QPlainTextEdit>

#include "core/shell/HelpAndAbout.h"
#include "ui/CardIcon.h"
#include "ui/Twips.h"

namespace {
const char* const kCaption = "Corvane Lexitile Help";
constexpr int kMarginTwips = 200;
}  // namespace

LThelp::LThelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("LThelp");
    setWindowTitle(kCaption);
    setWindowIcon(CardIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::toPixels(7650), Twips::toPixels(6630));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text1");
    text_->setAccessibleName("Help text");
    text_->move(Twips::toPixels(60), 0);
    // The section beyond the old help makes the text longer than the window.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = text_->font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    text_->setFont(font);
    // What the host types here is theirs until the window closes.
    const std::string text = lexitile::HelpText() + "\r\n\r\n" + lexitile::BeyondHelpText();
    text_->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
    sizeText();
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
