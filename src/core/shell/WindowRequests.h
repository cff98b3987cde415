#pragma once

// The card's part through which the core asks the window to do something once: each counter
// grows (or flag is set) per request, and the window acts when it sees it change.

#include <cstdint>
#include <string>
#include <utility>

namespace lexitile {

struct WindowRequests {
    std::uint64_t geometryRevision = 0;  // the core moved or sized the card
    bool closeRequested = false;         // the Exit command asks the window to close
    int helpShowRequests = 0;            // the host asks to see the help window
    int timerStarts = 0;                 // MyTimer is (re)started, to align its ticks
    int focusWordToAdd = 0;              // the keyboard focus must go to WordToAdd
    int languageListRemakes = 0;         // the language's word list is to be made again
    // A passing word in the status line for a command that changes nothing the host could
    // see, shown for a few seconds over the status text, which stays as it was.
    std::string statusNote;
    int statusNotes = 0;
};

inline void NoteInStatus(WindowRequests& card, std::string note) {
    card.statusNote = std::move(note);
    ++card.statusNotes;
}

}  // namespace lexitile
