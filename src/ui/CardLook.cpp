// The card's colours, fonts and places: see CardLook.h.
#include "ui/CardLook.h"

#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

#include "ui/Twips.h"

namespace cardlook {

void place(QWidget* widget, Place at) {
    widget->setGeometry(Twips::rect(at.left, at.top, at.width, at.height));
}

QFont cardFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"),
                      QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QWidget* panel(QWidget* parent, const char* name, Place at, const QColor& back) {
    auto* picture = new QWidget(parent);
    picture->setObjectName(name);
    place(picture, at);
    picture->setAutoFillBackground(true);
    setColour(picture, QPalette::Window, back);
    return picture;
}

QLabel* caption(QWidget* parent, const char* name, const char* text, Place at, const QFont& font,
                Qt::Alignment align) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    place(label, at);
    label->setFont(font);
    label->setAlignment(align);
    return label;
}

}  // namespace cardlook
