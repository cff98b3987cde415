/*
 * Runs the saved-word-list panel. The three menu handlers set its mode by writing the caption of
 * savewords and show it with a fresh file list; the action button and the keys read that caption
 * back to save, open or delete the list named in fname. Each action first checks the typed name,
 * then builds its path from workingDir, the name as typed and kListExtension. Saving writes
 * WordList in small letters and asks before overwriting. Opening keeps the nine-character entries,
 * moves ChosenIndex to follow the chosen word, and tells of unplayable entries. Every action ends
 * by refreshing the file list, which empties fname, and then the word count.
 */
#include "core/wordlists/SavedLists.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/shell/TextFile.h"
#include "core/text/CardText.h"
#include "core/text/Fields.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/wordlists/PlayableWords.h"

namespace lexitile {

namespace fs = std::filesystem;

namespace {

const char* const kSave = CARD_TEXT("Card", "Save");
const char* const kOpen = CARD_TEXT("Card", "Open");
const char* const kDelete = CARD_TEXT("Card", "Delete");

const char* const kNoName = CARD_TEXT("Card", "Please enter a file name");
const char* const kNoNameTitle = CARD_TEXT("Card", "A file name would be nice.");
const char* const kOverwrite = CARD_TEXT("Card", "Do you want to overwrite the existing file?");
const char* const kOverwriteTitle = CARD_TEXT("Card", "File already exits.");
const char* const kNotPlainName = CARD_TEXT(
    "Card",
    "A word list is kept in the game's own folder, so its name cannot contain \"/\", \"\\\", "
    "\"..\" or control characters. Please choose another name.");
const char* const kNotPlainNameTitle = CARD_TEXT("Card", "Stay where you are!");
const char* const kFileErrorTitle = "Lexitile";
const char* const kNotSaved = "The word list \"%n\" could not be saved (%e).";
const char* const kNotOpened =
    "The word list \"%n\" could not be read (%e), so the list on the card stays as it was.";
const char* const kNotDeleted = "The word list \"%n\" could not be deleted (%e).";

constexpr std::size_t kNineCharacters = 9;

// The mode is only the caption's text, so whatever showPanel last wrote is matched against kSave,
// kOpen or kDelete.
bool inMode(const Card& card, const char* mode) {
    return card.savewords.caption == mode;
}

void showPanel(Card& card, const char* mode) {
    card.savewords.caption = mode;
    RefreshFileList(card);
    // The panel is sized to the card each time it is shown, so it covers the whole card even after
    // a resize.
    card.filePict.width = card.width;
    card.filePict.height = card.height;
    card.filePict.visible = true;
}

// The host's name becomes a path: it must stay a plain file name in the working folder.
bool isPlainName(std::string_view name) {
    // ".." anywhere in the name is refused, so "a..b" is refused too, not just a step up a folder.
    if (name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes 0x80 and above pass, so UTF-8 letters are allowed; only the control codes 0x00 to
        // 0x1F and DEL are refused.
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

// Fills in the list's name (%n) and what went wrong (%e) in one pass, so that a name holding
// "%e" stays as typed.
void reportFileError(Ports& ports, const char* text, const std::string& file,
                     const std::string& error) {
    std::string message;
    for (const char* c = text; *c; ++c) {
        // A % followed by any other character is copied as it is; after a match, c also skips the
        // letter.
        if (c[0] == '%' && (c[1] == 'n' || c[1] == 'e')) {
            message += c[1] == 'n' ? file : error;
            ++c;
        } else {
            message += *c;
        }
    }
    ports.dialogs.information(message, kFileErrorTitle);
}

// Exactly as typed (not trimmed), followed by the extension; the checks come first.
std::string fileName(const Card& card) {
    return card.fname + kListExtension;
}

fs::path listPath(const Card& card) {
    return card.workingDir / fileName(card);
}

// Refuses an unsafe name with a message. An empty name names no list: silently nothing.
bool acceptName(const Card& card, Ports& ports) {
    if (Trim(card.fname).empty())
        return false;
    if (!isPlainName(card.fname)) {
        ports.dialogs.information(kNotPlainName, kNotPlainNameTitle);
        return false;
    }
    return true;
}

void saveList(Card& card, Ports& ports) {
    // Only Save tells the host about an empty name; for Open and Delete, acceptName turns it away
    // without a word.
    if (Trim(card.fname).empty()) {
        ports.dialogs.information(kNoName, kNoNameTitle);
        return;
    }
    if (!acceptName(card, ports))
        return;
    const fs::path path = listPath(card);
    std::error_code ec;
    // Only an existing file asks first; No leaves both the file and the card untouched.
    if (fs::exists(path, ec) && !ports.dialogs.askYesNo(kOverwrite, kOverwriteTitle))
        return;
    std::vector<std::string> lines;
    lines.reserve(card.WordList.items().size());
    for (const std::string& entry : card.WordList.items())
        lines.push_back(ToSmallLetters(entry));
    // A list saved over keeps the encoding its file had; a new one is in the card's code page
    // unless its words need UTF-8.
    const std::string text = FieldLines(lines);
    const std::string error = ReplaceFile(path, text, EncodingToKeep(text, ListFileEncoding(path)));
    if (!error.empty())
        reportFileError(ports, kNotSaved, fileName(card), error);
}

// The list's entry for the chosen word moved or went: ChosenIndex follows it, so that the
// round start never takes another word out of the new list.
void findChosenWord(Card& card) {
    // This is reset first, so a chosen word that is not on the new list leaves ChosenIndex at -1.
    card.ChosenIndex = -1;
    const std::string chosen = ToSmallLetters(Trim(card.ThisWord));
    if (chosen.empty())
        return;
    const auto& entries = card.WordList.items();
    const auto found = std::find(entries.begin(), entries.end(), chosen);
    if (found != entries.end())
        card.ChosenIndex = static_cast<int>(found - entries.begin());
}

void openList(Card& card, Ports& ports) {
    if (!acceptName(card, ports))
        return;
    const FileRead file = ReadListFile(listPath(card));
    // A name with no file behind it does nothing and leaves the panel open.
    if (file.status == FileRead::Status::Missing)
        return;
    if (file.status == FileRead::Status::Unreadable) {
        reportFileError(ports, kNotOpened, fileName(card), file.error);
        return;
    }
    std::vector<std::string> words;
    for (const std::string& field : ReadFields(file.text)) {
        const std::string entry = Trim(field);
        // Only entries whose CharacterCount is kNineCharacters reach the card, trimmed and in
        // small letters; the rest are dropped. Kept entries the game cannot play are counted by
        // TellUnplayableEntries below.
        if (CharacterCount(entry) == kNineCharacters)
            words.push_back(ToSmallLetters(entry));
    }
    card.WordList.assign(std::move(words));
    findChosenWord(card);
    // Only a successful open hides the panel; save and delete leave it showing.
    card.filePict.visible = false;
    TellUnplayableEntries(card, ports);
}

void deleteList(Card& card, Ports& ports) {
    if (!acceptName(card, ports))
        return;
    const fs::path path = listPath(card);
    std::error_code ec;
    // symlink_status looks at a link itself, so a link to a folder is not taken for a folder, and
    // remove deletes only the link.
    const fs::file_status status = fs::symlink_status(path, ec);
    // A folder of that name is no list.
    if (ec || !fs::exists(status) || fs::is_directory(status))
        return;
    // remove returns false with no error when the file is already gone; only a real error is
    // reported.
    if (!fs::remove(path, ec) && ec)
        reportFileError(ports, kNotDeleted, fileName(card), ec.message());
}

}  // namespace

void SavelistClick(Card& card) {
    showPanel(card, kSave);
}

void OpenlistClick(Card& card) {
    showPanel(card, kOpen);
}

void DeletewordsClick(Card& card) {
    showPanel(card, kDelete);
}

void RefreshFileList(Card& card) {
    const std::string_view extension = kListExtension;
    // An empty workingDir lists the current folder, the same place listPath then resolves relative
    // names against.
    const fs::path folder = card.workingDir.empty() ? fs::path(".") : card.workingDir;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        // The name must be longer than the extension, so a file named just ".nlw" is skipped; so
        // are folders, and any entry whose type cannot be read.
        if (name.size() > extension.size() && name.ends_with(extension) &&
            it->is_regular_file(typeError)) {
            names.push_back(std::move(name));
        }
    }
    card.filelist.assign(std::move(names));
    // Because fname is emptied here, every panel action ends with the name box cleared.
    card.fname.clear();
}

void SavewordsClick(Card& card, Ports& ports) {
    if (inMode(card, kSave)) {
        saveList(card, ports);
    } else if (inMode(card, kOpen)) {
        openList(card, ports);
    } else if (inMode(card, kDelete)) {
        deleteList(card, ports);
    }
    RefreshFileList(card);
    RefreshWordCount(card);
}

void FilelistClick(Card& card, Ports&) {
    const std::string& entry = card.filelist.at(card.filelist.selectedIndex());
    const std::size_t extension = std::string_view(kListExtension).size();
    // The extension is cut off by length alone: "birds.nlw" gives "birds". Every listed name ends
    // with it.
    card.fname = entry.size() >= extension ? entry.substr(0, entry.size() - extension) : "";
}

void FilelistDblClick(Card& card, Ports& ports) {
    FilelistClick(card, ports);
    // A double-click acts only in Open mode; in Save or Delete it just fills fname.
    if (inMode(card, kOpen))
        SavewordsClick(card, ports);
}

bool FilelistKeyDown(Card& card, Ports& ports, int keyCode) {
    // Returns false for any other key, so the caller handles that key as usual.
    if (keyCode != kKeyDelete || !inMode(card, kDelete))
        return false;
    SavewordsClick(card, ports);
    return true;
}

bool FnameKeyDown(Card& card, Ports& ports, int keyCode) {
    const bool acts = (keyCode == kKeyReturn && inMode(card, kSave)) ||
                      (keyCode == kKeyDelete && inMode(card, kDelete));
    if (acts)
        SavewordsClick(card, ports);
    return acts;
}

void FileextChange(Card& card) {
    // The box is rewritten on every change, so anything typed is replaced at once by
    // kListExtension.
    card.fileext = kListExtension;
}

void ExitfilesaveClick(SavedListsPanelState& panel) {
    // Takes only the panel state: it hides the panel and refreshes nothing.
    panel.filePict.visible = false;
}

}  // namespace lexitile
