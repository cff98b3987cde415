#include "core/rounds/AnswerCapture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/shell/TextFile.h"
#include "core/text/CardText.h"
#include "core/text/CodePage.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"
#include "core/worldlink/WorldClient.h"

namespace lexitile {

namespace {
const char* const kGrabbing = CARD_TEXT("Card", "Grabbing answers");
constexpr std::string_view kEsp = "ESP from";
constexpr std::string_view kEspFrom = "ESP from ";

// The non-blank lines of the chat text, as they stand. The scratch file is only a copy for
// the host to look at, rewritten every ten seconds of a round: it is not worth a wait for
// the disk (an atomic replace syncs), and when it cannot be written the capture goes on
// from the text itself.
std::vector<std::string> readWorldLines(Card& card, Ports& ports) {
    if (ports.world)
        ports.world->DapiGetAllText(ToLinkText(kAppTitle, card.worldUtf8));
    std::string text = card.WorldsAwayText;
    text += "\r\n";
    const std::filesystem::path scratch = card.workingDir / kScratchFile;
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    AppendToFile(scratch, text);
    std::vector<std::string> lines = SplitLines(text);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return IsBlankText(line); }),
                lines.end());
    return lines;
}

// The host's own speech begins with the host's name and a colon; nobody else's can.
bool spokenByHost(std::string_view line, std::string_view host) {
    if (host.empty())
        return true;
    if (!line.starts_with(host))
        return false;
    const std::size_t colon = line.find_first_not_of(' ', host.size());
    return colon != std::string_view::npos && line[colon] == ':';
}

int lastBannerLine(const std::vector<std::string>& lines, std::string_view marker,
                   std::string_view host) {
    if (marker.empty())
        return -1;
    for (std::size_t i = lines.size(); i-- > 0;) {
        const std::string_view line = lines[i];
        if (!line.starts_with(kEsp) && spokenByHost(line, host) &&
            line.find(marker) != std::string_view::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Where the round's part of the chat begins: the host's own banner line; when no line of the
// host's name holds it (the world shows the host under another name now), the last banner
// line nobody sent by ESP, so that what came before the round is never read.
int roundCut(const std::vector<std::string>& lines, std::string_view marker,
             std::string_view host) {
    const int byHost = lastBannerLine(lines, marker, host);
    return byHost >= 0 || host.empty() ? byHost : lastBannerLine(lines, marker, {});
}

// A line is from a banned avatar when it reads "ESP from ", a banned name, any number of
// spaces and a colon. Names may hold colons and may end in spaces, so each colon
// near the start is tried, with the name before it looked up in a table rather than every
// line compared with every name.
class BanCheck {
public:
    explicit BanCheck(const WorkingList& banned) {
        for (const std::string& name : banned.items()) {
            const std::string_view view = name;
            const std::size_t end = view.find_last_not_of(' ') + 1;  // npos + 1 is 0
            const std::string_view stem = view.substr(0, end);
            const std::size_t spaces = view.size() - end;
            const auto [it, added] = fewestSpaces_.try_emplace(stem, spaces);
            if (!added)
                it->second = std::min(it->second, spaces);
            longest_ = std::max(longest_, stem.size());
        }
    }

    bool banned(std::string_view line) const {
        if (fewestSpaces_.empty() || !line.starts_with(kEspFrom))
            return false;
        const std::string_view rest = line.substr(kEspFrom.size());
        std::size_t stemEnd = 0;  // just past the last character before j that is not a space
        for (std::size_t j = 0; j < rest.size(); ++j) {
            if (rest[j] == ':') {
                const auto it = fewestSpaces_.find(rest.substr(0, stemEnd));
                if (it != fewestSpaces_.end() && j - stemEnd >= it->second)
                    return true;
            }
            if (rest[j] != ' ') {
                stemEnd = j + 1;
                if (stemEnd > longest_)
                    return false;  // no banned name is that long
            }
        }
        return false;
    }

private:
    std::unordered_map<std::string_view, std::size_t> fewestSpaces_;
    std::size_t longest_ = 0;
};

// Puts the status text back however the capture ends.
class StatusKeeper {
public:
    StatusKeeper(Card& card, const char* text) : card_(card), saved_(card.statusText) {
        card_.statusText = text;
    }
    ~StatusKeeper() { card_.statusText = std::move(saved_); }
    StatusKeeper(const StatusKeeper&) = delete;
    StatusKeeper& operator=(const StatusKeeper&) = delete;

private:
    Card& card_;
    std::string saved_;
};

bool listOrder(const std::string& a, const std::string& b) {
    return WorkingList::lessThan(a, b);
}

// The list's order (ASCII letters folded, ties by exact text) for tens of thousands of
// messages: each text is folded once into one buffer, and its first sixteen folded bytes
// travel with it as two numbers, so most comparisons never leave the array being sorted.
void sortForList(std::vector<std::string>& texts) {
    std::string folded;
    std::vector<std::size_t> starts;
    starts.reserve(texts.size() + 1);
    for (const std::string& text : texts) {
        starts.push_back(folded.size());
        folded += text;
    }
    starts.push_back(folded.size());
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    const auto key = [&](std::size_t i) {
        return std::string_view(folded).substr(starts[i], starts[i + 1] - starts[i]);
    };
    // Big-endian, padded with zero bytes: numbers compare as the bytes do.
    const auto packed = [](std::string_view bytes, std::size_t from) {
        std::uint64_t value = 0;
        for (std::size_t k = from; k < from + 8; ++k) {
            value = (value << 8) | (k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u);
        }
        return value;
    };
    struct Item {
        std::uint64_t head;
        std::uint64_t next;
        std::size_t index;
    };
    std::vector<Item> items(texts.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = {packed(key(i), 0), packed(key(i), 8), i};
    }
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        const int c = key(a.index).compare(key(b.index));
        return c != 0 ? c < 0 : texts[a.index] < texts[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const Item& item : items)
        sorted.push_back(std::move(texts[item.index]));
    texts = std::move(sorted);
}

}  // namespace

void ReadWorldText(Card& card, Ports& ports) {
    card.WAList.assign(readWorldLines(card, ports));
}

int LastBannerLine(const Card& card, std::string_view marker) {
    return lastBannerLine(card.WAList.items(), marker, card.Host);
}

void GrabAnswers(Card& card, Ports& ports) {
    StatusKeeper status(card, kGrabbing);
    std::vector<std::string> lines = readWorldLines(card, ports);
    const int marker = roundCut(lines, card.RoundMarker, card.Host);
    if (marker > 0)
        lines.erase(lines.begin(), lines.begin() + marker);

    const BanCheck ban(card.Banned);
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (!line.starts_with(kEsp) || ban.banned(line))
            continue;
        std::string message = Trim(std::string_view(line).substr(kEsp.size()));
        // "ESP from" with nothing after it names nobody; it would only make an empty player.
        if (!message.empty())
            found.push_back(std::move(message));
    }
    card.WAList.assign(std::move(lines));

    sortForList(found);
    // Sorted as the list sorts, exact duplicates stand side by side: one linear pass drops
    // them, old and new alike.
    const std::vector<std::string>& old = card.ESPList.items();
    std::vector<std::string> all;
    all.reserve(old.size() + found.size());
    std::merge(old.begin(), old.end(), std::make_move_iterator(found.begin()),
               std::make_move_iterator(found.end()), std::back_inserter(all), listOrder);
    all.erase(std::unique(all.begin(), all.end()), all.end());
    card.ESPList.assign(std::move(all));
}

}  // namespace lexitile
