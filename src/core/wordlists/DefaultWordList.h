#pragma once

#include <string>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

inline constexpr const char* kWordListFile = "nineletterwordlist.txt";

// The word list file of a language: "nineletterwordlist.txt" for English, else with the
// language's suffix ("nineletterwordlist-de.txt").
std::string WordListFileName(const Language& language);

// Writes the 9000 default words to the word list file. Returns an empty text, or what went
// wrong (the old file is then left as it was).
std::string BuildDefaultList(Card& card);

// When the default list could not be written: the words go onto the card all the same, and
// the host is told.
void LoadDefaultWordsAfterFailedWrite(Card& card, Ports& ports, const std::string& error);

// Menu File > Word lists > "Restore Default Word List".
void RestoreDefaultClick(Card& card, Ports& ports);

// The label under the word list: "9000 words".
void RefreshWordCount(Card& card);

}  // namespace lexitile
