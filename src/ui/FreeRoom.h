#pragma once

// Where a window the card opens goes: in free room beside the card and beside the windows
// already open, never over the card or the chat, and on the screen. A screen too small for
// that stacks the later windows over the others, the card and the chat kept clear longest.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

struct OpenWindow {
    QRect frame;
    bool keepClear = false;  // the card and the chat: never covered while there is a choice
};

// The window's outer frame: where it goes, made smaller (down to smallest) where that finds it
// free room, or where neither side of the card has room for its whole width.
QRect FindFreeRoom(const QRect& screen, const QRect& card, const std::vector<OpenWindow>& open,
                   const QSize& frame, const QSize& smallest = {});
