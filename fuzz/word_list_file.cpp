// The word list file read at start-up and a saved list (.nlw) opened from the panel, from any
// bytes, in whichever encoding they seem to be: no entry may break a line or be blank, an
// opened list holds only nine-character entries in small letters, a list written back (at
// shut-down, or saved from the panel) must read back as the same list, and the only box is
// the one that counts the entries that cannot be played.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Check.h"
#include "common/FuzzPorts.h"
#include "common/ScratchFolder.h"
#include "core/game/ShutDown.h"
#include "core/game/StartUp.h"
#include "core/shell/Card.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/wordlists/PlayableWords.h"
#include "core/wordlists/SavedLists.h"

using namespace lexitile;

namespace {

using Entries = std::vector<std::string>;

void checkEntries(const Entries& entries) {
    for (const std::string& entry : entries) {
        FUZZ_CHECK(!Trim(entry).empty());
        FUZZ_CHECK(entry.find_first_of("\r\n") == std::string::npos);
    }
}

// Start-up's reading of the word list file; shut-down then writes it back.
Entries startAndShutDown(const fuzz::ScratchFolder& folder) {
    fuzz::FuzzPorts ports;
    Card card;
    card.workingDir = folder.path();
    card.settingsDir = folder.settingsDir();
    StartUp(card, ports.ports);
    FUZZ_CHECK(ports.dialogs.boxes == (UnplayableCount(card.WordList) > 0 ? 1 : 0));
    FUZZ_CHECK(!card.keepWordListFile);
    Entries entries = card.WordList.items();
    FUZZ_CHECK(ShutDown(card, ports.ports).empty());
    return entries;
}

// Opens a saved list with the panel, as the host does.
Entries openList(Card& card, Ports& ports, const std::string& name) {
    card.savewords.caption = "Open";
    card.fname = name;
    SavewordsClick(card, ports);
    return card.WordList.items();
}

void saveList(Card& card, Ports& ports, const std::string& name) {
    card.savewords.caption = "Save";
    card.fname = name;
    SavewordsClick(card, ports);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    folder.clear();

    folder.write(kWordListFile, bytes);
    const Entries first = startAndShutDown(folder);
    checkEntries(first);
    const Entries again = startAndShutDown(folder);
    FUZZ_CHECK(again == first);

    folder.write(std::string("fuzzed") + kListExtension, bytes);
    fuzz::FuzzPorts ports;
    Card card;
    card.workingDir = folder.path();
    const Entries opened = openList(card, ports.ports, "fuzzed");
    const int told = UnplayableCount(card.WordList) > 0 ? 1 : 0;
    FUZZ_CHECK(ports.dialogs.boxes == told);
    checkEntries(opened);
    for (const std::string& entry : opened) {
        FUZZ_CHECK(CharacterCount(entry) == 9);
        FUZZ_CHECK(ToSmallLetters(entry) == entry);
    }
    saveList(card, ports.ports, "saved");
    card.WordList.clear();
    FUZZ_CHECK(openList(card, ports.ports, "saved") == opened);
    FUZZ_CHECK(ports.dialogs.boxes == 2 * told);
    return 0;
}
