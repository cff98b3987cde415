#pragma once

// How the card's controls look and where they sit: its colours, its fonts, and places in
// twips inside a control's parent.

#include <QColor>
#include <QFont>
#include <QPalette>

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

void place(QWidget* widget, Place at);
// The card was drawn in MS Sans Serif; where it is missing the system's sans font stands in.
QFont cardFont(double points, bool bold = false);
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// A coloured panel (a picture box of the card).
QWidget* panel(QWidget* parent, const char* name, Place at, const QColor& back);
// A fixed caption. Labels are transparent: the panel's colour shows through.
QLabel* caption(QWidget* parent, const char* name, const char* text, Place at, const QFont& font,
                Qt::Alignment align = Qt::AlignCenter);

}  // namespace cardlook
