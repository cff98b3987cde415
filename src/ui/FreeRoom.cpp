// Where a window the card opens goes: see FreeRoom.h.
#include "ui/FreeRoom.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace {

constexpr int kGap = 8;

long long overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b.adjusted(-kGap + 1, -kGap + 1, kGap - 1, kGap - 1));
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QRect FindFreeRoom(const QRect& screen, const QRect& card, const std::vector<OpenWindow>& open,
                   const QSize& frame, const QSize& smallest) {
    const int side =
        std::max(screen.right() - card.right() - kGap, card.left() - kGap - screen.left());
    int width = std::min(frame.width(), screen.width());
    if (width > side)
        width = std::max(side, std::min(width, smallest.width()));
    const int height = std::min(frame.height(), screen.height());
    // Beside and below every edge there is, the card's own first.
    std::vector<int> xs = {card.right() + 1 + kGap, card.left() - kGap - width, screen.left(),
                           screen.right() + 1 - width};
    std::vector<int> ys = {card.top(), card.bottom() + 1 + kGap, screen.top(),
                           screen.bottom() + 1 - height};
    for (const OpenWindow& window : open) {
        xs.push_back(window.frame.right() + 1 + kGap);
        xs.push_back(window.frame.left());
        xs.push_back(window.frame.left() - kGap - width);
        ys.push_back(window.frame.top());
        ys.push_back(window.frame.bottom() + 1 + kGap);
        // Between a window's controls: over its transcript rather than its buttons.
        for (const QRect& control : window.controls) {
            xs.push_back(control.right() + 1 + kGap);
            xs.push_back(control.left() - kGap - width);
            ys.push_back(control.bottom() + 1 + kGap);
            ys.push_back(control.top() - kGap - height);
            if (!smallest.isEmpty()) {
                xs.push_back(control.left() - kGap - smallest.width());
                ys.push_back(control.top() - kGap - smallest.height());
            }
        }
    }
    const QPoint nearCard(card.right() + 1 + kGap, card.top());
    // What it covers, the card first, then the chat's controls, the other windows' controls,
    // the chat, the rest; then how much smaller it had to be; then how far it is from the
    // card's right side.
    using Cost = std::tuple<long long, long long, long long, long long, long long, long long, int>;
    std::optional<Cost> best;
    QRect chosen(nearCard, QSize(width, height));
    const auto consider = [&](const QRect& at) {
        long long clear = 0;
        long long others = 0;
        long long chatControls = 0;
        long long otherControls = 0;
        for (const OpenWindow& window : open) {
            (window.keepClear ? clear : others) += overlap(at, window.frame);
            for (const QRect& control : window.controls)
                (window.keepClear ? chatControls : otherControls) += overlap(at, control);
        }
        const long long lost = static_cast<long long>(width) * height -
                               static_cast<long long>(at.width()) * at.height();
        const Cost cost{overlap(at, card),
                        chatControls,
                        otherControls,
                        clear,
                        others,
                        lost,
                        std::abs(at.x() - nearCard.x()) + std::abs(at.y() - nearCard.y())};
        if (!best || cost < *best) {
            best = cost;
            chosen = at;
        }
    };
    const int right = screen.right() + 1;
    const int bottom = screen.bottom() + 1;
    for (const int x : xs) {
        for (const int y : ys) {
            // Whole, pushed back onto the screen...
            consider(QRect(std::clamp(x, screen.left(), right - width),
                           std::clamp(y, screen.top(), bottom - height), width, height));
            // ...or as small as it may be, to lie between other windows' controls...
            if (!smallest.isEmpty() && (smallest.width() < width || smallest.height() < height)) {
                const int w = std::min(smallest.width(), width);
                const int h = std::min(smallest.height(), height);
                consider(QRect(std::clamp(x, screen.left(), right - w),
                               std::clamp(y, screen.top(), bottom - h), w, h));
            }
            // ...or where it is, made smaller to end at the screen's edge.
            if (x < screen.left() || y < screen.top())
                continue;
            const QSize fits(std::min(width, right - x), std::min(height, bottom - y));
            if (fits != QSize(width, height) && fits.width() >= smallest.width() &&
                fits.height() >= smallest.height() && !fits.isEmpty())
                consider(QRect(QPoint(x, y), fits));
        }
    }
    return chosen;
}
