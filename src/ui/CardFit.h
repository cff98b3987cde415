#pragma once

// How much larger than its twips the card's boxes must be drawn so that every caption fits in
// the font actually used: measured once per card size from the fonts' metrics, and applied to
// the whole layout, so that the card keeps its proportions.

#include <QSize>
#include <QString>
#include <vector>

class QWidget;

// What one control needs for its text, and what its place gives it, in pixels.
struct CaptionRoom {
    QSize needed;
    QSize given;
};

// The factor the tightest caption needs; never below 1.
double FitFactor(const std::vector<CaptionRoom>& rooms);

// The widest text a label or button of the card may show (its widest form when it changes).
QString ShownCaption(const QWidget* widget);

// The rooms of the labels and buttons placed under root: their widest text in their font,
// against their places at the window's current scale.
std::vector<CaptionRoom> MeasureCaptions(const QWidget* root);
