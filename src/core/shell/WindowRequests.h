#pragma once

// The card's part through which the core asks the window to do something once: each counter
// grows (or flag is set) per request, and the window acts when it sees it change.

#include <cstdint>

namespace lexitile {

struct WindowRequests {
    std::uint64_t geometryRevision = 0;  // the core moved or sized the card
    bool closeRequested = false;         // the Exit command asks the window to close
    int helpShowRequests = 0;            // the host asks to see the help window
    int timerStarts = 0;                 // MyTimer is (re)started, to align its ticks
    int focusWordToAdd = 0;              // the keyboard focus must go to WordToAdd
};

}  // namespace lexitile
