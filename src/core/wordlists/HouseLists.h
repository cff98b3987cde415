#pragma once

// The host's house lists in the working folder: acceptedwords.txt (always accept) and
// refusedwords.txt (never accept), one word a line, in any editor; and the card's own changes
// to them, saved as the other lists are.

#include <string>
#include <string_view>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

inline constexpr const char* kAcceptedWordsFile = "acceptedwords.txt";
inline constexpr const char* kRefusedWordsFile = "refusedwords.txt";

enum class HouseListKind { Accepted, Refused };

// The list's file name in the working folder: "acceptedwords.txt" for US English (an empty
// suffix), the suffix before ".txt" for another language, as the word lists have it.
std::string HouseListFileName(HouseListKind kind, std::string_view languageSuffix);

// Reads both lists into card.house when either file changed since it was last read (or was
// never read); true when it did. Lines that are no word the game could play, and a file that
// cannot be read, are told in one box; the rest is still used. (game/HouseVerdictsKept hands
// the lists on to the candidate words.)
bool ReadHouseLists(Card& card, Ports& ports);
// The same, leaving what was wrong in `problems` (empty when nothing was) for the caller to
// tell when it suits: at a round's end, after the scores.
bool ReadHouseLists(Card& card, std::string& problems);

// What the host can say of a word from now on.
enum class HouseChoice { Accept, Refuse, Neither };

// Puts the word on the list chosen and takes it off the other, or takes it off both; each
// file that changes is replaced atomically, the host's other lines kept as they were. A list
// edited by hand since it was read is read first. Returns what went wrong in a sentence for
// the host, or an empty text; card.house holds what the files now hold.
std::string SaveHouseVerdict(Card& card, std::string_view word, HouseChoice choice);

// A list file's text with every line that holds the word taken out, and the word added as a
// last line when `add`; the file's own line ends are kept (CR LF for a new file).
std::string EditedHouseList(std::string_view text, std::string_view word, bool add,
                            const TileAlphabet& tiles = PlainTiles());

}  // namespace lexitile
