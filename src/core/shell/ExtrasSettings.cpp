// The card's own settings beyond the five-line file: see ExtrasSettings.h.
#include "core/shell/ExtrasSettings.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/shell/Addresses.h"
#include "core/shell/TextFile.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
// Keys are lower case because ReadExtras lowers each key from the file before comparing, so
// "RandomWord = Rich" is read too.
const char* const kRandomKey = "randomword";
const char* const kSayKey = "saypossible";
const char* const kHomePageKey = "homepage";
const char* const kComplaintsKey = "complaints";
const char* const kSizeKey = "cardsize";
const char* const kLanguageKey = "language";
const char* const kCardLanguageKey = "cardlanguage";
// The sizes ReadExtras tries one by one against a value.
constexpr CardSize kSizes[] = {CardSize::Classic, CardSize::Large, CardSize::Larger};

// Used both to write and to read. Classic, and any value outside the enum, gives "classic".
const char* sizeName(CardSize size) {
    switch (size) {
        case CardSize::Large:
            return "large";
        case CardSize::Larger:
            return "larger";
        case CardSize::Classic:
            break;
    }
    return "classic";
}

// Keeps cardSize and the three menu check marks in step: exactly one mark matches the size.
void setSize(Card& card, CardSize size) {
    card.cardSize = size;
    card.sizeClassic = size == CardSize::Classic;
    card.sizeLarge = size == CardSize::Large;
    card.sizeLarger = size == CardSize::Larger;
}

// AnyWord, and any value outside the enum, gives "any", the name ReadExtras matches back to
// AnyWord.
const char* kindName(RandomWordKind kind) {
    switch (kind) {
        case RandomWordKind::Rich:
            return "rich";
        case RandomWordKind::Lean:
            return "lean";
        case RandomWordKind::AnyWord:
            break;
    }
    return "any";
}

// As setSize does for sizes: one check mark per kind, exactly one of them set.
void setKind(Card& card, RandomWordKind kind) {
    card.randomWordKind = kind;
    card.randomAny = kind == RandomWordKind::AnyWord;
    card.randomRich = kind == RandomWordKind::Rich;
    card.randomLean = kind == RandomWordKind::Lean;
}

// A choice the host made is kept even if the file cannot be written; the next run then
// starts with the defaults, which is all that is lost.
void choose(Card& card, RandomWordKind kind) {
    setKind(card, kind);
    WriteExtras(card);
}
}  // namespace

// A missing or unreadable file changes nothing. Each line splits at its first '='; a line without
// one is skipped, and a later line for the same key overrides an earlier one. Comparisons use the
// trimmed, lower-cased value, but the addresses and the language code are taken from the raw text
// so that their case survives.
void ReadExtras(Card& card) {
    const FileRead file = ReadTextFile(card.settingsDir + kExtrasFile);
    if (file.status != FileRead::Status::Ok)
        return;
    for (const std::string& line : SplitLines(file.text)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = LowerCase(Trimmed(std::string_view(line).substr(0, equals)));
        const std::string_view raw = std::string_view(line).substr(equals + 1);
        const std::string value = LowerCase(Trimmed(raw));
        if (key == kHomePageKey) {
            // The raw text goes to CleanAddress, not the lower-cased value.
            card.homePage = CleanAddress(raw);
        } else if (key == kComplaintsKey) {
            card.complaintsAddress = CleanAddress(raw);
        } else if (key == kRandomKey) {
            for (const RandomWordKind kind :
                 {RandomWordKind::AnyWord, RandomWordKind::Rich, RandomWordKind::Lean}) {
                if (value == kindName(kind))
                    setKind(card, kind);
            }
        } else if (key == kSayKey) {
            // Any other word, such as "true", leaves saypossible as it was.
            if (value == "yes" || value == "no")
                card.saypossible = value == "yes";
        } else if (key == kLanguageKey) {
            // Codes keep their case ("en_GB"); an unknown one keeps English.
            card.language = &LanguageOf(Trimmed(raw));
        } else if (key == kCardLanguageKey) {
            // Letters and '_' only: the code names a translation file.
            if (value.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos)
                card.cardLanguage = value;
        } else if (key == kSizeKey) {
            // An unknown name such as "huge" matches no size, so the size stays as it was.
            for (const CardSize size : kSizes) {
                if (value == sizeName(size))
                    setSize(card, size);
            }
        }
    }
}

// The whole file is rebuilt from the card, so a line with any other key, or with a value
// ReadExtras ignored, is gone after the next write. randomword and saypossible are always written;
// the rest only when they differ from the defaults.
std::string WriteExtras(const Card& card) {
    std::vector<std::string> lines = {
        std::string(kRandomKey) + "=" + kindName(card.randomWordKind),
        std::string(kSayKey) + "=" + (card.saypossible ? "yes" : "no")};
    // Only what the host set: the file of a host who never did stays as it was.
    if (!card.homePage.empty())
        lines.push_back(std::string(kHomePageKey) + "=" + card.homePage);
    if (!card.complaintsAddress.empty())
        lines.push_back(std::string(kComplaintsKey) + "=" + card.complaintsAddress);
    // The classic size needs no line: files from before the choice existed read the same.
    if (card.cardSize != CardSize::Classic)
        lines.push_back(std::string(kSizeKey) + "=" + sizeName(card.cardSize));
    // Compared by address: only the very object UsEnglish() returns counts as the default and goes
    // unwritten.
    if (card.language != &UsEnglish())
        lines.push_back(std::string(kLanguageKey) + "=" + std::string(card.language->code));
    if (!card.cardLanguage.empty())
        lines.push_back(std::string(kCardLanguageKey) + "=" + card.cardLanguage);
    // The lines are joined with CR LF; whatever ReplaceFile reports is passed back to the caller.
    return ReplaceFile(card.settingsDir + kExtrasFile, JoinCrLf(lines));
}

// Each click changes the card first and then writes; the write's result is dropped, so a failed
// write leaves the choice in memory for this run only.
void RandomAnyClick(Card& card) {
    choose(card, RandomWordKind::AnyWord);
}

void RandomRichClick(Card& card) {
    choose(card, RandomWordKind::Rich);
}

void RandomLeanClick(Card& card) {
    choose(card, RandomWordKind::Lean);
}

void SaypossibleClick(Card& card) {
    // Flips the setting; the file then holds the new state.
    card.saypossible = !card.saypossible;
    WriteExtras(card);
}

// Same pattern as the Random Word items: set the size, then rewrite the file.
void CardSizeClassicClick(Card& card) {
    setSize(card, CardSize::Classic);
    WriteExtras(card);
}

void CardSizeLargeClick(Card& card) {
    setSize(card, CardSize::Large);
    WriteExtras(card);
}

void CardSizeLargerClick(Card& card) {
    setSize(card, CardSize::Larger);
    WriteExtras(card);
}

}  // namespace lexitile
