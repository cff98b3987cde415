// The card's colours, fonts, places and scale: see CardLook.h.
#include "ui/CardLook.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "ui/CardTexts.h"
#include "ui/Twips.h"

namespace cardlook {

namespace {
// Property names kept on widgets: the two scales on the window, and on each control its place in
// twips, font points, boldness and widest text, so that relayout() can rebuild geometry and fonts
// from the classic values.
const char* const kLayoutScale = "cardlook.layoutScale";
const char* const kFontScale = "cardlook.fontScale";
const char* const kPlace = "cardlook.place";
const char* const kFontPoints = "cardlook.fontPoints";
const char* const kFontBold = "cardlook.fontBold";
const char* const kWidest = "cardlook.widest";

// A window never given a scale has no property, so its controls are drawn at 1.0, the classic
// size.
double scaleProperty(const QWidget* widget, const char* name) {
    const QVariant value = widget->window()->property(name);
    return value.isValid() ? value.toDouble() : 1.0;
}

// The stored points stay unscaled; only the font handed to Qt is scaled, e.g. kMedium 9.75 at font
// scale 2 gives 19.5 points.
QFont scaledFont(const QWidget* widget, double points, bool bold) {
    return cardFont(points * scaleOf(widget).font, bold);
}
}  // namespace

void setScale(QWidget* window, Scale scale) {
    window->setProperty(kLayoutScale, scale.layout);
    window->setProperty(kFontScale, scale.font);
}

Scale scaleOf(const QWidget* widget) {
    return {scaleProperty(widget, kLayoutScale), scaleProperty(widget, kFontScale)};
}

// Scales the exact, unrounded pixel value and rounds once: if toPixelsExact gives 10.4 and the
// layout scale is 1.5, 15.6 rounds to 16.
int pixels(const QWidget* widget, int twips) {
    return static_cast<int>(std::lround(Twips::toPixelsExact(twips) * scaleOf(widget).layout));
}

QRect rect(const QWidget* widget, Place at) {
    // Edges are scaled, not sizes, so that neighbours that touch in twips still touch.
    const int left = pixels(widget, at.left);
    const int top = pixels(widget, at.top);
    // Width and height are right or bottom edge minus left or top edge: a control at left 0, width
    // 100 and a neighbour at left 100 both use pixels(100) for the shared edge, so rounding leaves
    // no gap or overlap.
    return {left, top, pixels(widget, at.left + at.width) - left,
            pixels(widget, at.top + at.height) - top};
}

// The twips place is stored before the geometry is set, in a QRect used only to hold the four
// numbers.
void place(QWidget* widget, Place at) {
    widget->setProperty(kPlace, QRect(at.left, at.top, at.width, at.height));
    widget->setGeometry(rect(widget, at));
}

// A control never placed through place() leaves *at untouched and gives false.
bool placeOf(const QWidget* widget, Place* at) {
    const QVariant value = widget->property(kPlace);
    if (!value.isValid())
        return false;
    const QRect twips = value.toRect();
    *at = {twips.x(), twips.y(), twips.width(), twips.height()};
    return true;
}

// Qt takes the first family it finds, so MS Sans Serif wins where installed; the style hint steers
// any further fallback.
QFont cardFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"),
                      QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void useFont(QWidget* widget, double points, bool bold) {
    widget->setProperty(kFontPoints, points);
    widget->setProperty(kFontBold, bold);
    widget->setFont(scaledFont(widget, points, bold));
}

void setWidest(QWidget* widget, const QString& text) {
    widget->setProperty(kWidest, text);
}

QString widest(const QWidget* widget) {
    return widget->property(kWidest).toString();
}

// findChildren() reaches every descendant, and root is added in front so the window itself is
// redone too; controls without a stored place or font are left as they are.
void relayout(QWidget* root) {
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* widget : all) {
        Place at{};
        if (placeOf(widget, &at))
            widget->setGeometry(rect(widget, at));
        const QVariant points = widget->property(kFontPoints);
        if (points.isValid())
            widget->setFont(
                scaledFont(widget, points.toDouble(), widget->property(kFontBold).toBool()));
    }
}

// Only the one role changes; the widget's other colours are kept.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QWidget* panel(QWidget* parent, const char* name, Place at, const QColor& back) {
    auto* picture = new QWidget(parent);
    picture->setObjectName(name);
    place(picture, at);
    // Without auto-fill the Window colour set below would not be painted behind the panel.
    picture->setAutoFillBackground(true);
    setColour(picture, QPalette::Window, back);
    return picture;
}

QLabel* caption(QWidget* parent, const char* name, const char* text, Place at, double points,
                bool bold, Qt::Alignment align) {
    // The text is translated once, as the label is made.
    auto* label = new QLabel(CardText(QString::fromUtf8(text)), parent);
    label->setObjectName(name);
    place(label, at);
    useFont(label, points, bold);
    label->setAlignment(align);
    return label;
}

}  // namespace cardlook
