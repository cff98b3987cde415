#pragma once

// How the card's controls look and where they sit: its colours, its fonts, places in twips
// inside a control's parent, and the scale the whole card is drawn at.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace cardlook {

inline const QColor kLightYellow(255, 255, 192);
inline const QColor kLightGreen(192, 255, 192);
inline const QColor kLightCyan(192, 255, 255);
inline const QColor kDarkRed(192, 0, 0);
inline const QColor kBlue(0, 0, 255);

constexpr double kSmall = 8.25;
constexpr double kMedium = 9.75;
constexpr double kLarge = 13.5;

// A place inside the parent, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

// The card is drawn larger than its twips say: its fonts by the size the host chose, its
// boxes by that and by what the widest caption needs in the font actually used, so that the
// classic proportions hold and every caption fits.
struct Scale {
    double layout = 1.0;
    double font = 1.0;
};

// Every control of the window is drawn at this scale from now on; relayout() applies it to
// the controls already made.
void setScale(QWidget* window, Scale scale);
Scale scaleOf(const QWidget* widget);
// Twips to pixels at the scale of the widget's window.
int pixels(const QWidget* widget, int twips);
QRect rect(const QWidget* widget, Place at);

// Places the control and remembers its place, so that a new scale can place it again.
void place(QWidget* widget, Place at);
// The card was drawn in MS Sans Serif; where it is missing the system's sans font stands in.
// The font at the classic size.
QFont cardFont(double points, bool bold = false);
// Gives the control the card's font at its window's scale, remembered like its place.
void useFont(QWidget* widget, double points, bool bold = false);
// The widest text the control will ever show, where that is not its text now ("Round 999").
void setWidest(QWidget* widget, const QString& text);
QString widest(const QWidget* widget);
// The place the control was given, in twips, if it was placed through place().
bool placeOf(const QWidget* widget, Place* at);
// Places every control under root again, and gives it its font again, at the current scale.
void relayout(QWidget* root);

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// A coloured panel (a picture box of the card).
QWidget* panel(QWidget* parent, const char* name, Place at, const QColor& back);
// A fixed caption. Labels are transparent: the panel's colour shows through.
QLabel* caption(QWidget* parent, const char* name, const char* text, Place at, double points,
                bool bold = false, Qt::Alignment align = Qt::AlignCenter);

}  // namespace cardlook
