// A house list, from any bytes, in the plain tiles and in a language with tiles of its own:
// every word it holds is a playable word (3 to 9 tiles, each a tile of the language) that reads
// back as itself, and no more lines are skipped than the text has.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Check.h"
#include "core/rules/HouseVerdicts.h"
#include "core/rules/Languages.h"
#include "core/rules/Tiles.h"

using namespace lexitile;

namespace {

void Check(std::string_view text, const TileAlphabet& tiles) {
    const HouseList list = ParseHouseList(text, tiles);
    std::size_t lines = 1;
    for (const char c : text)
        lines += c == '\n' ? 1 : 0;
    FUZZ_CHECK(list.skipped + list.words.size() <= lines);
    for (const std::string& word : list.words) {
        const std::optional<std::string> again = HouseWord(word, tiles);
        FUZZ_CHECK(again && *again == word);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, PlainTiles());
    for (const Language& language : Languages())
        Check(text, language.tiles);
    return 0;
}
