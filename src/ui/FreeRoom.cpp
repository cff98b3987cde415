// Where a window the card opens goes: see FreeRoom.h.
#include "ui/FreeRoom.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

constexpr int kGap = 8;

long long overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b.adjusted(-kGap + 1, -kGap + 1, kGap - 1, kGap - 1));
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QRect FindFreeRoom(const QRect& screen, const QRect& card, const std::vector<OpenWindow>& open,
                   const QSize& frame, int narrowest) {
    const int side =
        std::max(screen.right() - card.right() - kGap, card.left() - kGap - screen.left());
    int width = std::min(frame.width(), screen.width());
    if (width > side)
        width = std::max(side, std::min(width, narrowest));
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
    }
    const QPoint nearCard(card.right() + 1 + kGap, card.top());
    // What it covers, the card first, then the chat, then the rest; then how far it is from
    // the card's right side.
    using Cost = std::tuple<long long, long long, long long, int>;
    Cost best{-1, 0, 0, 0};
    QRect chosen(nearCard, QSize(width, height));
    for (int x : xs) {
        for (int y : ys) {
            x = std::clamp(x, screen.left(), screen.right() + 1 - width);
            y = std::clamp(y, screen.top(), screen.bottom() + 1 - height);
            const QRect at(x, y, width, height);
            long long clear = 0;
            long long others = 0;
            for (const OpenWindow& window : open)
                (window.keepClear ? clear : others) += overlap(at, window.frame);
            const Cost cost{overlap(at, card), clear, others,
                            std::abs(x - nearCard.x()) + std::abs(y - nearCard.y())};
            if (std::get<0>(best) < 0 || cost < best) {
                best = cost;
                chosen = at;
            }
        }
    }
    return chosen;
}
