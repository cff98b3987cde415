#pragma once

// Where a window the card opens goes: in free room beside the card and beside the windows
// already open, never over the card or the chat, and on the screen. A screen too small for
// that stacks the later windows over the others where they cover the least: never the card,
// then not the chat's controls (its input row, its connection buttons), then no other
// window's controls, then as little of the chat and the rest as it can.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

struct OpenWindow {
    QRect frame;
    bool keepClear = false;  // the card and the chat: never covered while there is a choice
    // Where its controls are (buttons, boxes, labels; not its transcript or tables), on the
    // same screen coordinates: a click meant for one must never land on another window.
    std::vector<QRect> controls = {};
};

// The window's outer frame: where it goes, made smaller (down to smallest) where that finds it
// free room, or where neither side of the card has room for its whole width.
QRect FindFreeRoom(const QRect& screen, const QRect& card, const std::vector<OpenWindow>& open,
                   const QSize& frame, const QSize& smallest = {});
