#include "core/rounds/WordChoice.h"
#include "core/possible/Richness.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"
#include "core/wordlists/PlayableWords.h"

#include <array>
#include <cmath>
#include <vector>

namespace lexitile {

namespace {
const char* const kChoiceRefusal =
    "You cannot change a word or rejumble it until this round is over. That would be silly!";
const char* const kChoiceRefusalTitle = "Are you checking to see if I'm awake?";
const char* const kRandomRefusal =
    "You cannot change words while a round is in progress. People would get all confused.";
const char* const kRandomRefusalTitle = "Don't be daft!";
const char* const kUnplayable =
    "This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays "
    "on the list.";
const char* const kUnplayableTitle = "That one won't play!";
const char* const kNothingPlayable = "No word on the list can be played";

constexpr int kCells = 9;
// A generator that never gives the one number still missing would hold the card forever;
// a uniform one fails this many draws in a row with a chance of (8/9)^10000, which is never.
constexpr int kMaxDraws = 10000;

// Whole part of (uniform number times n), kept inside 0..n-1 should a generator give 1.0.
int drawBelow(Random& random, int n) {
    const int k = static_cast<int>(std::floor(random.next() * n));
    return k < 0 ? 0 : (k >= n ? n - 1 : k);
}

// p[i] is the 0-based position in the word of the letter cell i shows. Drawn as the card
// always drew it: one number at a time, drawn again while it was already taken.
std::array<int, kCells> drawJumble(Random& random) {
    std::array<int, kCells> p{};
    std::array<bool, kCells> taken{};
    for (int i = 0; i < kCells; ++i) {
        int r = drawBelow(random, kCells);
        for (int draws = 1; taken[static_cast<std::size_t>(r)] && draws < kMaxDraws; ++draws) {
            r = drawBelow(random, kCells);
        }
        if (taken[static_cast<std::size_t>(r)]) {
            r = 0;
            while (taken[static_cast<std::size_t>(r)])
                ++r;
        }
        taken[static_cast<std::size_t>(r)] = true;
        p[static_cast<std::size_t>(i)] = r;
    }
    return p;
}

void seedFromClock(Ports& ports) {
    ports.random.seed(ports.clock.timeOfDay());
}

// A hand-edited entry the game cannot play: nothing is chosen, so no round can start with it.
void refuseUnplayable(Card& card, Ports& ports) {
    ports.dialogs.information(kUnplayable, kUnplayableTitle);
    card.ThisWord.clear();
    card.ChosenIndex = -1;
    for (LabelState& cell : card.letter)
        cell.caption.clear();
    ShowRichness(card, ports);
}
}  // namespace

void ThisWordChange(Card& card) {
    if (card.RoundInProgress == 1)
        return;
    card.ThisWord = ToCapitals(card.WordList.at(card.WordList.selectedIndex()));
}

void WordListClick(Card& card, Ports& ports) {
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kChoiceRefusal, kChoiceRefusalTitle);
        return;
    }
    const int selected = card.WordList.selectedIndex();
    if (selected >= 0 && !IsPlayableWord(card.WordList.at(selected))) {
        refuseUnplayable(card, ports);
        return;
    }
    ChooseSelected(card, ports, true);
    ShowRichness(card, ports);
}

void ChooseSelected(Card& card, Ports& ports, bool seed) {
    card.RoundInProgress = 0;
    card.ChosenIndex = card.WordList.selectedIndex();
    ThisWordChange(card);
    if (seed)
        seedFromClock(ports);
    const auto p = drawJumble(ports.random);
    const auto letters = SplitCharacters(card.ThisWord);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto at = static_cast<std::size_t>(p[i]);
        card.letter[i].caption = at < letters.size() ? letters[at] : std::string();
    }
}

int DrawPlayableEntry(const WorkingList& list, Random& random) {
    const int playable = list.count() - UnplayableCount(list);
    if (playable == 0)
        return -1;
    // The k-th playable entry: on a list where all are playable, the entry the card always drew.
    int k = drawBelow(random, playable);
    for (int i = 0; i < list.count(); ++i) {
        if (IsPlayableWord(list.at(i)) && k-- == 0)
            return i;
    }
    return -1;
}

void RandomWordClick(Card& card, Ports& ports) {
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kRandomRefusal, kRandomRefusalTitle);
        return;
    }
    if (card.WordList.count() == 0)
        return;
    if (UnplayableCount(card.WordList) == card.WordList.count()) {
        card.statusText = kNothingPlayable;
        return;
    }
    if (card.randomWordKind != RandomWordKind::AnyWord && ChooseFittingRandomWord(card, ports))
        return;
    seedFromClock(ports);
    card.WordList.setSelectedIndex(DrawPlayableEntry(card.WordList, ports.random));
    WordListClick(card, ports);
}

void REjumbleClick(Card& card, Ports& ports) {
    WordListClick(card, ports);
}

}  // namespace lexitile
