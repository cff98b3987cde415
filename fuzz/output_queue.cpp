// The output queue on any texts: every piece said fits a chat message, none is blank, and
// nothing but blanks at the cuts is lost or reordered.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ByteReader.h"
#include "common/Check.h"
#include "common/FuzzPorts.h"
#include "core/rounds/OutputQueue.h"
#include "core/shell/Card.h"
#include "core/text/CodePage.h"
#include "core/worldlink/Global.h"

using namespace lexitile;

namespace {

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    fuzz::FuzzPorts ports;
    ports.ports.world = &ports.world;
    Card card;
    StartWorldLink(card, ports.ports);

    // The texts the card queues are UTF-8 made from Windows-1252 (names, words, messages).
    std::string queued;
    while (!in.empty()) {
        const std::string text = in.text();
        card.WAOutput.add(Cp1252ToUtf8(text));
        queued += withoutBlanks(text);
    }
    FlushWAOutput(card, ports.ports);

    FUZZ_CHECK(card.WAOutput.count() == 0);
    std::string said;
    for (const std::string& piece : ports.world.said) {
        FUZZ_CHECK(piece.size() < kLongText);  // Windows-1252: a byte a character
        FUZZ_CHECK(!withoutBlanks(piece).empty());
        said += withoutBlanks(piece);
    }
    FUZZ_CHECK(said == queued);
    return 0;
}
