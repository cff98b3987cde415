// Answer capture on any chat text with any ban list, host name and round marker, twice in a
// row as in a round: the result is checked against a plain restatement of the rules (cut at
// the host's last marker line, else at anyone's that is no ESP; ESP lines only, none from a
// banned name), and ESPList must stay sorted without duplicates.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/ByteReader.h"
#include "common/Check.h"
#include "common/FuzzPorts.h"
#include "common/ScratchFolder.h"
#include "core/rounds/AnswerCapture.h"
#include "core/shell/Card.h"
#include "core/text/CodePage.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"

using namespace lexitile;

namespace {

constexpr std::string_view kEsp = "ESP from";

std::vector<std::string> nonBlankLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string& line : SplitLines(text + "\r\n")) {
        if (line.find_first_not_of(" \t") != std::string::npos)
            lines.push_back(std::move(line));
    }
    return lines;
}

bool spokenByHost(std::string_view line, std::string_view host) {
    if (host.empty())
        return true;
    if (!line.starts_with(host))
        return false;
    std::size_t i = host.size();
    while (i < line.size() && line[i] == ' ')
        ++i;
    return i < line.size() && line[i] == ':';
}

// "ESP from ", a banned name, any number of spaces, a colon.
bool fromBanned(std::string_view line, const std::vector<std::string>& banned) {
    for (const std::string& name : banned) {
        const std::string start = "ESP from " + name;
        if (!line.starts_with(start))
            continue;
        std::size_t i = start.size();
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i < line.size() && line[i] == ':')
            return true;
    }
    return false;
}

struct Expected {
    std::vector<std::string> lines;  // what WAList must hold
    std::set<std::string> answers;   // what the capture must add to ESPList
};

Expected expectedCapture(const Card& card, const std::string& transcript) {
    Expected e;
    e.lines = nonBlankLines(Cp1252ToUtf8(transcript));
    // The last marker line of the host's; when there is none, the last marker line of anyone's
    // that is not an ESP.
    const auto lastMarker = [&](const std::string& host) {
        int found = -1;
        for (std::size_t i = 0; !card.RoundMarker.empty() && i < e.lines.size(); ++i) {
            const std::string& line = e.lines[i];
            if (!line.starts_with(kEsp) && spokenByHost(line, host) &&
                line.find(card.RoundMarker) != std::string::npos) {
                found = static_cast<int>(i);
            }
        }
        return found;
    };
    int marker = lastMarker(card.Host);
    if (marker < 0)
        marker = lastMarker("");
    if (marker > 0)
        e.lines.erase(e.lines.begin(), e.lines.begin() + marker);
    for (const std::string& line : e.lines) {
        if (!line.starts_with(kEsp) || fromBanned(line, card.Banned.items()))
            continue;
        std::string answer = Trim(std::string_view(line).substr(kEsp.size()));
        if (!answer.empty())
            e.answers.insert(std::move(answer));
    }
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    fuzz::ByteReader in(data, size);

    fuzz::FuzzPorts ports;
    ports.ports.world = &ports.world;
    Card card;
    card.workingDir = folder.path();
    StartWorldLink(card, ports.ports);
    // Every text of the card is UTF-8, made from the world's or a file's Windows-1252.
    for (int n = in.byte() % 8; n > 0; --n)
        card.Banned.add(Cp1252ToUtf8(in.text()));
    card.Host = Cp1252ToUtf8(in.text());
    card.RoundMarker = Cp1252ToUtf8(in.text());
    const std::string transcripts[] = {in.text(), in.rest()};

    std::set<std::string> answers;
    for (const std::string& transcript : transcripts) {
        ports.world.transcript = transcript;
        const Expected expected = expectedCapture(card, transcript);
        card.statusText = "Counting Down ...";
        GrabAnswers(card, ports.ports);

        FUZZ_CHECK(card.statusText == "Counting Down ...");
        FUZZ_CHECK(card.WAList.items() == expected.lines);
        answers.insert(expected.answers.begin(), expected.answers.end());
        const std::vector<std::string>& list = card.ESPList.items();
        FUZZ_CHECK(std::set<std::string>(list.begin(), list.end()) == answers);
        FUZZ_CHECK(list.size() == answers.size());
        for (std::size_t i = 1; i < list.size(); ++i) {
            FUZZ_CHECK(WorkingList::lessThan(list[i - 1], list[i]));
        }
        for (const std::string& entry : list) {
            FUZZ_CHECK(entry.find_first_of("\r\n") == std::string::npos);
        }
    }
    return 0;
}
