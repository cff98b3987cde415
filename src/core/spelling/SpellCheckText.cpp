#include "core/spelling/SpellCheckText.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/spelling/SpellEngine.h"
#include "core/text/CardText.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {

const char* const kChecking = CARD_TEXT("Card", "Spell Checking in process...");
const char* const kFound = "Misspelled words found: ";
const char* const kFailed = CARD_TEXT("Card", "Error launching spell checker utility");

// What a character does to word splitting.
enum class Kind { Letter, Digit, Apostrophe, Mark, Other };

struct Range {
    char32_t first;
    char32_t last;
    Kind kind;
};

// Beyond ASCII, everything is a letter except these blocks of punctuation, symbols, spaces
// and marks: listing the few non-letter blocks is far shorter than listing every script's
// letters, and a script we do not know is then checked (and flagged) rather than ignored.
constexpr Range kNonAscii[] = {
    {0x0080, 0x00A9, Kind::Other},  // controls, no-break space, Latin-1 punctuation ...
    {0x00AB, 0x00B4, Kind::Other},  // ... but ª, µ and º are letters
    {0x00B6, 0x00B9, Kind::Other},
    {0x00BB, 0x00BF, Kind::Other},
    {0x00D7, 0x00D7, Kind::Other},  // ×
    {0x00F7, 0x00F7, Kind::Other},  // ÷
    {0x02B0, 0x02FF, Kind::Other},  // spacing accents such as ˆ and ˜
    {0x0300, 0x036F, Kind::Mark},   // combining accents of decomposed letters
    {0x1AB0, 0x1AFF, Kind::Mark},
    {0x1DC0, 0x1DFF, Kind::Mark},
    {0x2000, 0x2018, Kind::Other},       // general punctuation ...
    {0x2019, 0x2019, Kind::Apostrophe},  // ... where ’ is the typographic apostrophe
    {0x201A, 0x20CF, Kind::Other},       // ... super/subscripts, currency
    {0x20D0, 0x20FF, Kind::Mark},
    {0x2100, 0x2BFF, Kind::Other},  // letterlike, arrows, maths, boxes, shapes, dingbats
    {0x2E00, 0x2E7F, Kind::Other},
    {0x3000, 0x303F, Kind::Other},  // CJK punctuation
    {0xE000, 0xF8FF, Kind::Other},  // private use
    {0xFE00, 0xFE1F, Kind::Other},
    {0xFE20, 0xFE2F, Kind::Mark},
    {0xFE30, 0xFE6F, Kind::Other},
    {0xFEFF, 0xFEFF, Kind::Other},  // byte-order mark
    {0xFF00, 0xFF0F, Kind::Other},  // fullwidth forms
    {0xFF10, 0xFF19, Kind::Digit},
    {0xFF1A, 0xFF20, Kind::Other},
    {0xFF3B, 0xFF40, Kind::Other},
    {0xFF5B, 0xFF65, Kind::Other},
    {0xFFF0, 0xFFFF, Kind::Other},    // specials, including the replacement character
    {0x1F000, 0x1FBFF, Kind::Other},  // emoji and pictographs
    {0xE0000, 0x10FFFF, Kind::Other},
};

Kind kindOf(char32_t c) {
    if (c < 0x80) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return Kind::Letter;
        if (c >= '0' && c <= '9')
            return Kind::Digit;
        return c == '\'' ? Kind::Apostrophe : Kind::Other;
    }
    for (const Range& r : kNonAscii) {
        if (c >= r.first && c <= r.last)
            return r.kind;
    }
    return Kind::Letter;
}

// Decodes the character at text[pos] and says how many bytes it takes. Malformed UTF-8 (also
// overlong forms and surrogates) reads as one replacement character per byte, which separates
// words, so the engine is only ever given well-formed text.
char32_t decode(std::string_view text, std::size_t pos, std::size_t& length) {
    char32_t c = 0;
    length = DecodeUtf8(text, pos, c);
    if (length == 0) {
        length = 1;
        return 0xFFFD;
    }
    return c;
}

// Splits text as a word processor does: a word is a run of letters; an apostrophe between
// two of its characters belongs to it ("don't", "o'clock"), one before or after it is a
// quote mark. Digits stay in the word they touch, and a word holding a digit ("10th", "mp3")
// is not checked at all, as word processors ignore such words: splitting it would flag
// fragments such as "th" the host never wrote. Everything else separates words.
template <typename Visit>
void forEachWord(std::string_view text, Visit visit) {
    std::size_t start = 0;
    bool inWord = false;
    bool hasDigit = false;
    const auto finish = [&](std::size_t end) {
        if (inWord && !hasDigit)
            visit(text.substr(start, end - start));
        inWord = false;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t length = 0;
        const Kind kind = kindOf(decode(text, pos, length));
        if (kind == Kind::Letter || kind == Kind::Digit) {
            if (!inWord) {
                start = pos;
                inWord = true;
                hasDigit = false;
            }
            if (kind == Kind::Digit)
                hasDigit = true;
        } else if (kind == Kind::Mark && inWord) {
            // an accent on the letter before it
        } else if (kind == Kind::Apostrophe && inWord && pos + length < text.size()) {
            std::size_t nextLength = 0;
            const Kind next = kindOf(decode(text, pos + length, nextLength));
            if (next != Kind::Letter && next != Kind::Digit)
                finish(pos);
        } else {
            finish(pos);
        }
        pos += length;
    }
    finish(pos);
}

void showCount(Card& card) {
    card.statusText = kFound + std::to_string(card.BadSpells.count());
}

void showFailure(Card& card) {
    card.statusText = kFailed;
    card.busyPointer = false;
}

}  // namespace

void SpellCheckText(Card& card, Ports& ports) {
    card.statusText = kChecking;
    card.busyPointer = true;
    ports.pump.repaint();  // the check blocks; let the host see why
    const std::string text = card.txtSubmitted;
    SpellEngine* const engine = ports.spell;
    // The words found go into the list in one piece: a sorted list takes a hundred thousand
    // made-up words far faster at once than one by one.
    std::vector<std::string> found = card.BadSpells.items();
    const auto keepFound = [&] {
        card.BadSpells.assign(std::move(found));
        showCount(card);
    };
    try {
        if (!engine || !engine->load()) {
            showFailure(card);
            return;
        }
        forEachWord(text, [&](std::string_view word) {
            if (engine->check(word))
                return;
            found.emplace_back(word);
            card.statusText = kFound + std::to_string(found.size());
        });
    } catch (const std::exception&) {
        // An engine failing half-way counts as unreachable, like one that never loaded; the
        // entries it found before stay, and callers go on with what the list holds.
        keepFound();
        showFailure(card);
        return;
    }
    keepFound();
    card.busyPointer = false;
}

}  // namespace lexitile
