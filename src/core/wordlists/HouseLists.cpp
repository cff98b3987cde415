// The host's house lists: see HouseLists.h.
#include "core/wordlists/HouseLists.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/rules/Languages.h"
#include "core/shell/TextFile.h"
#include "core/text/CardText.h"
#include "core/text/Lines.h"
#include "data/NeverSayDefaults.h"

namespace lexitile {

namespace {
const char* const kTitle = CARD_TEXT("Card", "House lists");
const char* const kNotAWord =
    "\"%s\" is not a word of 3 to 9 letters; the house lists stay as "
    "they were.";
const char* const kNotSaved = "%s could not be saved (%s).";

std::filesystem::path fileOf(const Card& card, HouseListKind kind) {
    return card.workingDir / HouseListFileName(kind, card.language->suffix);
}

// The file's size and time, or nothing said when it is missing: what tells a change.
std::string seen(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return "-";
    const auto time = std::filesystem::last_write_time(file, error);
    return std::to_string(size) + "@" + std::to_string(time.time_since_epoch().count());
}

// The files' names too: another language reads other files.
std::string seenNow(const Card& card) {
    std::string now;
    for (const HouseListKind kind :
         {HouseListKind::Accepted, HouseListKind::Refused, HouseListKind::NeverSay}) {
        const auto file = fileOf(card, kind);
        now += file.filename().string() + " " + seen(file) + " ";
    }
    return now;
}

// A language's never-say list starts as the default one; a host who empties it keeps it empty.
void writeNeverSayWhenMissing(const Card& card) {
    if (card.workingDir.empty())
        return;
    const auto file = fileOf(card, HouseListKind::NeverSay);
    std::error_code error;
    if (std::filesystem::exists(file, error) || error)
        return;
    const std::string_view text = DefaultNeverSay(card.language->code.substr(0, 2));
    if (!text.empty())
        ReplaceFile(file, std::string(text), TextEncoding::Utf8);
}

// One list into words; what could not be used is added to problems.
WordSet readList(const std::filesystem::path& file, std::string& problems,
                 const TileAlphabet& tiles) {
    const FileRead read = ReadListFile(file);
    if (read.status == FileRead::Status::Missing)
        return {};
    if (read.status == FileRead::Status::Unreadable) {
        problems +=
            file.filename().string() + " could not be read (" + read.error + "); it is not used.\n";
        return {};
    }
    HouseList list = ParseHouseList(read.text, tiles);
    if (list.skipped > 0)
        problems += file.filename().string() + ": " + std::to_string(list.skipped) +
                    (list.skipped == 1 ? " line is not a word of 3 to 9 letters; it is left out.\n"
                                       : " lines are not words of 3 to 9 letters; they are left "
                                         "out.\n");
    return std::move(list.words);
}

std::string filled(std::string text, std::string_view value) {
    return text.replace(text.find("%s"), 2, value);
}

// Takes the word off the list, or adds it; the file is written only when its text changes.
std::string editList(const std::filesystem::path& file, std::string_view word, bool add,
                     const TileAlphabet& tiles) {
    const FileRead read = ReadListFile(file);
    if (read.status == FileRead::Status::Unreadable)
        return filled(filled(kNotSaved, file.filename().string()), read.error);
    const std::string text = EditedHouseList(read.text, word, add, tiles);
    if (text == read.text)
        return {};
    const std::string error = ReplaceFile(file, text, EncodingToKeep(text, read.encoding));
    return error.empty() ? error : filled(filled(kNotSaved, file.filename().string()), error);
}
}  // namespace

std::string HouseListFileName(HouseListKind kind, std::string_view languageSuffix) {
    std::string name = kind == HouseListKind::Accepted  ? "acceptedwords"
                       : kind == HouseListKind::Refused ? "refusedwords"
                                                        : "neversay";
    name += languageSuffix;
    return name + ".txt";
}

bool ReadHouseLists(Card& card, std::string& problems) {
    problems.clear();
    writeNeverSayWhenMissing(card);
    const std::string now = seenNow(card);
    if (now == card.houseFilesSeen)
        return false;
    card.houseFilesSeen = now;
    const TileAlphabet& tiles = card.language->tiles;
    card.house.accepted = readList(fileOf(card, HouseListKind::Accepted), problems, tiles);
    card.house.refused = readList(fileOf(card, HouseListKind::Refused), problems, tiles);
    card.house.neverSay = readList(fileOf(card, HouseListKind::NeverSay), problems, tiles);
    if (!problems.empty())
        problems.pop_back();
    return true;
}

bool ReadHouseLists(Card& card, Ports& ports) {
    std::string problems;
    const bool read = ReadHouseLists(card, problems);
    if (!problems.empty())
        ports.dialogs.information(problems, kTitle);
    return read;
}

WordSet ReadNeverSayLists(const std::filesystem::path& folder) {
    WordSet words;
    for (const Language& language : Languages()) {
        const FileRead read =
            ReadListFile(folder / HouseListFileName(HouseListKind::NeverSay, language.suffix));
        const std::string_view text = read.status == FileRead::Status::Missing
                                          ? DefaultNeverSay(language.code.substr(0, 2))
                                          : std::string_view(read.text);
        words.merge(ParseHouseList(text, language.tiles).words);
    }
    return words;
}

std::string EditedHouseList(std::string_view text, std::string_view word, bool add,
                            const TileAlphabet& tiles) {
    const std::vector<std::string> lines = SplitLines(text);
    bool present = false;
    for (const std::string& line : lines)
        present = present || HouseWord(line, tiles) == word;
    // Adding a word that is there, or taking off one that is not, changes nothing.
    if (present == add)
        return std::string(text);
    const std::string end =
        text.find("\r\n") != std::string_view::npos || text.empty() ? "\r\n" : "\n";
    std::string out;
    if (add) {
        out = text;
        if (!out.empty() && out.back() != '\n' && out.back() != '\r')
            out += end;
        return out + std::string(word) + end;
    }
    for (const std::string& line : lines) {
        if (HouseWord(line, tiles) == word)
            continue;
        out += line;
        out += end;
    }
    return out;
}

std::string SaveHouseVerdict(Card& card, std::string_view given, HouseChoice choice) {
    const TileAlphabet& tiles = card.language->tiles;
    const std::optional<std::string> word = HouseWord(given, tiles);
    if (!word)
        return filled(kNotAWord, given.substr(0, 64));
    // A hand edit since the last read is kept: the files are edited, not written from memory.
    const std::filesystem::path accepted = fileOf(card, HouseListKind::Accepted);
    const std::filesystem::path refused = fileOf(card, HouseListKind::Refused);
    // The list the word leaves goes first when accepting, last when refusing: a failure
    // half-way leaves the word on neither list, or on both (refused wins), never accepted
    // against the host's word.
    std::string error;
    if (choice == HouseChoice::Refuse) {
        error = editList(refused, *word, true, tiles);
        if (error.empty())
            error = editList(accepted, *word, false, tiles);
    } else {
        error = editList(refused, *word, false, tiles);
        if (error.empty())
            error = editList(accepted, *word, choice == HouseChoice::Accept, tiles);
    }
    // What the files hold now, whatever got written.
    std::string problems;
    card.houseFilesSeen.clear();
    ReadHouseLists(card, problems);
    return error;
}

}  // namespace lexitile
