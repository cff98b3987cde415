#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <cmath>

// The card keeps its geometry in twips (1/1440 inch); widgets want pixels at the screen's
// logical DPI.
class Twips {
public:
    static double dpi() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInch() : kFallbackDpi;
    }
    static int toPixels(int twips) { return static_cast<int>(std::lround(toPixelsExact(twips))); }
    // Unrounded, for scaling further.
    static double toPixelsExact(int twips) { return twips * dpi() / kPerInch; }
    static int fromPixels(int pixels) {
        return static_cast<int>(std::lround(pixels * kPerInch / dpi()));
    }
    static QSize size(int width, int height) { return {toPixels(width), toPixels(height)}; }
    static QRect rect(int left, int top, int width, int height) {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }

private:
    static constexpr double kPerInch = 1440.0;
    static constexpr double kFallbackDpi = 96.0;
};
