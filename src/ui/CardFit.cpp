// How much larger the card's boxes must be for its captions: see CardFit.h.
#include "ui/CardFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "ui/CardLook.h"

double FitFactor(const std::vector<CaptionRoom>& rooms) {
    double factor = 1.0;
    for (const CaptionRoom& room : rooms) {
        if (room.given.width() > 0)
            factor = std::max(factor, double(room.needed.width()) / room.given.width());
        if (room.given.height() > 0)
            factor = std::max(factor, double(room.needed.height()) / room.given.height());
    }
    return factor;
}

namespace {

// The frame and margins a control keeps around its text on each side.
QSize padding(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int side = label->frameWidth() + label->margin();
        return {2 * side, 2 * side};
    }
    const QStyle* style = widget->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    return {2 * (frame + margin), 2 * frame};
}

}  // namespace

QString ShownCaption(const QWidget* widget) {
    const QString widest = cardlook::widest(widget);
    if (!widest.isEmpty())
        return widest;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

std::vector<CaptionRoom> MeasureCaptions(const QWidget* root) {
    std::vector<CaptionRoom> rooms;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        cardlook::Place at{};
        if (!cardlook::placeOf(widget, &at))
            continue;
        const QString text = ShownCaption(widget);
        if (text.trimmed().isEmpty())
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        // A pixel more across: the places are rounded to whole pixels at the new scale.
        const QSize needed =
            QSize(metrics.horizontalAdvance(text) + 1, metrics.height()) + padding(widget);
        const QRect given = cardlook::rect(widget, at);
        rooms.push_back({needed, given.size()});
    }
    return rooms;
}
