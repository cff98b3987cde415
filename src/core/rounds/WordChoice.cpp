#include "core/rounds/WordChoice.h"
#include "core/possible/Richness.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"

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

int DrawBelow(Random& random, int n) {
    return drawBelow(random, n);
}

void RandomWordClick(Card& card, Ports& ports) {
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kRandomRefusal, kRandomRefusalTitle);
        return;
    }
    if (card.WordList.count() == 0)
        return;
    if (card.randomWordKind != RandomWordKind::AnyWord && ChooseFittingRandomWord(card, ports))
        return;
    seedFromClock(ports);
    card.WordList.setSelectedIndex(drawBelow(ports.random, card.WordList.count()));
    WordListClick(card, ports);
}

void REjumbleClick(Card& card, Ports& ports) {
    WordListClick(card, ports);
}

}  // namespace lexitile
