// Where the windows the card opens go: see BesideCard.h.
#include "ui/BesideCard.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int kGap = 8;
}  // namespace

void PlaceBesideCard(QWidget* window, const QRect& cardFrame) {
    // Before the window is first shown its frame is not known: its size stands in for it.
    const QSize frame = window->frameGeometry().size();
    const QSize margins = frame - window->size();
    const QScreen* screen = QGuiApplication::screenAt(cardFrame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(cardFrame.right() + 1 + kGap, cardFrame.top());
        return;
    }
    const QRect room = screen->availableGeometry();
    const int rightRoom = room.right() - cardFrame.right() - kGap;
    const int leftRoom = cardFrame.left() - kGap - room.left();
    // The side with the room for the whole window, else the wider side, the window narrowed
    // to it as far as it can be.
    const bool right = rightRoom >= frame.width() || rightRoom >= leftRoom;
    const int side = right ? rightRoom : leftRoom;
    int width = frame.width();
    if (width > side) {
        const int narrowest = window->minimumSizeHint().width() + margins.width();
        width = std::max(side, std::min(width, narrowest));
        window->resize(width - margins.width(), window->height());
    }
    QPoint at(right ? cardFrame.right() + 1 + kGap : cardFrame.left() - kGap - width,
              cardFrame.top());
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width)));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    window->move(at);
}
