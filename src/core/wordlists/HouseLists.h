#pragma once

// The host's house lists in the working folder: acceptedwords.txt (always accept) and
// refusedwords.txt (never accept), one word a line, in any editor; and the card's own changes
// to them, saved as the other lists are.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

inline constexpr const char* kAcceptedWordsFile = "acceptedwords.txt";
inline constexpr const char* kRefusedWordsFile = "refusedwords.txt";

// The words the card never says aloud (never chosen as a round's word, never named in what was
// possible nor on the results page), though a player who finds one scores it: written from the
// language's default list when missing, then the host's to edit.
inline constexpr const char* kNeverSayFile = "neversay.txt";

enum class HouseListKind { Accepted, Refused, NeverSay };

// The list's file name in the working folder: "acceptedwords.txt" for US English (an empty
// suffix), the suffix before ".txt" for another language, as the word lists have it.
std::string HouseListFileName(HouseListKind kind, std::string_view languageSuffix);

// Reads the lists into card.house (the never-say list written first when missing) when either file
// changed since it was last read (or was never read); true when it did. Lines that are no word the
// game could play, and a file that cannot be read, are told in one box; the rest is still used.
// (game/HouseVerdictsKept hands the lists on to the candidate words.)
bool ReadHouseLists(Card& card, Ports& ports);
// The same, leaving what was wrong in `problems` (empty when nothing was) for the caller to
// tell when it suits: at a round's end, after the scores.
bool ReadHouseLists(Card& card, std::string& problems);

// Every language's never-say list in the folder, as one set (the results page mixes languages);
// a list not written yet is the language's default.
WordSet ReadNeverSayLists(const std::filesystem::path& folder);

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
