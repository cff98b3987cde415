// The card's extras settings file, from any bytes: every choice read is one the card offers
// (one Random Word kind, one card size, a language the game plays), and what the card writes
// back reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Check.h"
#include "common/ScratchFolder.h"
#include "core/rules/Languages.h"
#include "core/shell/Card.h"
#include "core/shell/ExtrasSettings.h"

using namespace lexitile;

namespace {

Card Read(const fuzz::ScratchFolder& folder) {
    Card card;
    card.workingDir = folder.path();
    card.settingsDir = folder.settingsDir();
    ReadExtras(card);
    return card;
}

bool Same(const Card& a, const Card& b) {
    return a.randomWordKind == b.randomWordKind && a.saypossible == b.saypossible &&
           a.homePage == b.homePage && a.complaintsAddress == b.complaintsAddress &&
           a.cardSize == b.cardSize && a.language == b.language;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    folder.clear();
    folder.write(kExtrasFile, std::string_view(reinterpret_cast<const char*>(data), size));

    const Card read = Read(folder);
    FUZZ_CHECK(read.randomAny + read.randomRich + read.randomLean == 1);
    FUZZ_CHECK(read.sizeClassic + read.sizeLarge + read.sizeLarger == 1);
    bool known = false;
    for (const Language& language : Languages())
        known = known || &language == read.language;
    FUZZ_CHECK(known);
    FUZZ_CHECK(read.homePage.find('\n') == std::string::npos);
    FUZZ_CHECK(read.complaintsAddress.find('\n') == std::string::npos);

    FUZZ_CHECK(WriteExtras(read).empty());
    FUZZ_CHECK(Same(Read(folder), read));
    return 0;
}
