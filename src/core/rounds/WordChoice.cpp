// Choosing the round's word and jumbling it onto the grid: see WordChoice.h.
#include "core/rounds/WordChoice.h"

#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"
#include "core/wordlists/PlayableWords.h"

#include <array>
#include <cmath>
#include <vector>

namespace lexitile {

namespace {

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

}  // namespace

void ThisWordChange(Card& card) {
    if (card.RoundInProgress == 1)
        return;
    card.ThisWord = ToCapitals(card.WordList.at(card.WordList.selectedIndex()));
}

void ChooseSelected(Card& card, Ports& ports, bool seed) {
    card.RoundInProgress = 0;
    card.ChosenIndex = card.WordList.selectedIndex();
    ThisWordChange(card);
    if (seed)
        SeedFromClock(ports);
    const auto p = drawJumble(ports.random);
    const auto letters = SplitCharacters(card.ThisWord);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto at = static_cast<std::size_t>(p[i]);
        card.letter[i].caption = at < letters.size() ? letters[at] : std::string();
    }
}

std::string ChosenWordTiles(const Card& card) {
    return card.language->tiles.fold(card.ThisWord);
}

void SeedFromClock(Ports& ports) {
    ports.random.seed(ports.clock.timeOfDay());
}

std::string GridTiles(const Card& card) {
    std::string tiles;
    for (const LabelState& tile : card.letter)
        tiles += CharacterCount(tile.caption) == 1 ? tile.caption : std::string("?");
    return tiles;
}

int DrawPlayableEntry(const WorkingList& list, Random& random, const TileAlphabet& tiles,
                      const WordSet* neverSay) {
    int unsaid = 0;
    if (neverSay && !neverSay->empty()) {
        for (const std::string& entry : list.items()) {
            if (IsPlayableWord(entry, tiles) && neverSay->contains(LowerCase(entry)))
                ++unsaid;
        }
    }
    const int playable = list.count() - UnplayableCount(list, tiles);
    // A list of nothing but such words still gives a round.
    const bool skipUnsaid = unsaid > 0 && unsaid < playable;
    const int drawable = skipUnsaid ? playable - unsaid : playable;
    if (drawable == 0)
        return -1;
    // The k-th playable entry: on a list where all are playable, the entry the card always drew.
    int k = drawBelow(random, drawable);
    for (int i = 0; i < list.count(); ++i) {
        if (!IsPlayableWord(list.at(i), tiles))
            continue;
        if (skipUnsaid && neverSay->contains(LowerCase(list.at(i))))
            continue;
        if (k-- == 0)
            return i;
    }
    return -1;
}

}  // namespace lexitile
