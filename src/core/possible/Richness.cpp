// How rich the chosen word's grid is: see Richness.h.
#include "core/possible/Richness.h"

#include <memory>
#include <string>
#include <utility>

#include "core/rounds/WordChoice.h"
#include "core/spelling/SpellEngine.h"
#include "core/text/CardText.h"

namespace lexitile {

namespace {
// Put before the last draw's richness, and before each of its shorter forms, when no draw within
// kMostDraws fits the kind the host asked for.
const char* const kNoneFits = "None fits: ";

// Random Word gives up after this many draws and keeps the last: a list with no fitting word
// must not hold the card.
constexpr int kMostDraws = 300;

// Sets a plain message and clears the shorter forms, so a narrow field cannot go on showing word
// counts from an earlier grid.
void tell(Card& card, std::string text) {
    card.richnessText = std::move(text);
    card.richnessShorter.clear();
}

// Singular only for exactly one word: 0 gives "0 words", 1 gives "1 word", 2 gives "2 words".
std::string wordsText(const PossibleWords::Solution& solution) {
    const std::size_t count = solution.words.size();
    return std::to_string(count) + (count == 1 ? " word" : " words");
}

std::string wordsAndPointsText(const PossibleWords::Solution& solution) {
    return wordsText(solution) + ", " + std::to_string(solution.points) +
           (solution.points == 1 ? " point" : " points");
}

// The whole richness, then shorter forms of it for a narrow field.
void tell(Card& card, const PossibleWords::Solution& solution, const std::string& before = {}) {
    // `before` heads all three forms, so a prefix such as kNoneFits stays visible however narrow
    // the field. For 43 words and 212 points the forms are "43 words, 212 points possible", "43
    // words, 212 points" and "43 words".
    card.richnessText = before + RichnessText(solution);
    card.richnessShorter = {before + wordsAndPointsText(solution), before + wordsText(solution)};
}

// Only the number of words decides, never the points. Rich needs at least kRichWords (30) and Lean
// at most kLeanWords (15), so a grid of 20 words fits neither, while AnyWord fits every grid.
bool fits(RandomWordKind kind, const PossibleWords::Solution& solution) {
    const auto count = static_cast<int>(solution.words.size());
    switch (kind) {
        case RandomWordKind::Rich:
            return count >= kRichWords;
        case RandomWordKind::Lean:
            return count <= kLeanWords;
        case RandomWordKind::AnyWord:
            break;
    }
    return true;
}
}  // namespace

// Messages that SolveGrid's early returns leave in richnessText.
const char* const kCounting = CARD_TEXT("Card", "Counting words ...");
const char* const kNoLists = CARD_TEXT("Card", "No word lists to count from");
const char* const kNoSpeller = CARD_TEXT("Card", "No spell checker to count with");

std::string RichnessText(const PossibleWords::Solution& solution) {
    return wordsAndPointsText(solution) + " possible";
}

std::optional<PossibleWords::Solution> SolveGrid(Card& card, Ports& ports) {
    // Cleared first, so only the NotStarted and Building cases leave it set on return.
    card.richnessPending = false;
    if (!ports.possible) {
        // No solver at all: the field is blanked and no reason is given.
        tell(card, std::string());
        return std::nullopt;
    }
    switch (ports.possible->state()) {
        case PossibleWords::State::NotStarted:
        case PossibleWords::State::Building:
            tell(card, kCounting);
            // RichnessReady looks at this flag and counts again once the index is Ready.
            card.richnessPending = true;
            return std::nullopt;
        case PossibleWords::State::NoLists:
            tell(card, kNoLists);
            return std::nullopt;
        case PossibleWords::State::Ready:
            break;
    }
    auto solution = ports.possible->solve(GridTiles(card), card.ThisWord, ports.spell);
    // A solver that gives no solution is told as a missing speller. A solution with no words is
    // still returned and shown as "0 words".
    if (!solution)
        tell(card, kNoSpeller);
    return solution;
}

void ShowRichness(Card& card, Ports& ports) {
    // No chosen word: the field is blanked and the solver is not asked.
    if (card.ThisWord.empty()) {
        tell(card, std::string());
        card.richnessPending = false;
        return;
    }
    if (const auto solution = SolveGrid(card, ports))
        tell(card, *solution);
}

void RichnessReady(Card& card, Ports& ports) {
    if (!card.richnessPending)
        return;
    // A round shown meanwhile keeps its grid to itself until it is over.
    if (card.RoundInProgress == 1) {
        // Clearing the flag means later calls do nothing until ShowRichness runs again.
        card.richnessPending = false;
        tell(card, std::string());
        return;
    }
    ShowRichness(card, ports);
}

bool ChooseFittingRandomWord(Card& card, Ports& ports) {
    // The card is left untouched when the index is not Ready or the speller cannot be loaded, and
    // the caller draws the plain way.
    if (!ports.possible || ports.possible->state() != PossibleWords::State::Ready || !ports.spell ||
        !ports.spell->load())
        return false;
    ports.random.seed(ports.clock.timeOfDay());
    std::optional<PossibleWords::Solution> solution;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        card.WordList.setSelectedIndex(DrawPlayableEntry(
            card.WordList, ports.random, card.language->tiles, &card.house.neverSay));
        // Each draw makes the drawn entry the chosen word before its grid is solved, so a search
        // that ends leaves its last draw chosen.
        ChooseSelected(card, ports, false);
        solution = ports.possible->solve(GridTiles(card), card.ThisWord, ports.spell);
        // A speller failing in the middle of the search ends it at once, and the word just drawn
        // stays chosen.
        if (!solution) {
            tell(card, kNoSpeller);
            return true;
        }
        if (fits(card.randomWordKind, *solution)) {
            tell(card, *solution);
            card.richnessPending = false;
            return true;
        }
    }
    // Reached only after all 300 draws missed. Every miss stored a solution, because an empty one
    // returns early, so *solution is the 300th draw's.
    tell(card, *solution, kNoneFits);
    card.richnessPending = false;
    return true;
}

// The first callable feeds each list entry into the index, and the second counts one word's grid.
// `built` is shared, so every copy of the second callable builds the index once, on the first
// count. Both hold the index by reference.
ListRichness RichnessFrom(CandidateIndex& index) {
    auto built = std::make_shared<bool>(false);
    return {[&index](std::string_view tiles) { index.add(tiles); },
            [&index, built](std::string_view nine) {
                if (!*built) {
                    index.build();
                    *built = true;
                }
                std::size_t spelled = 0;
                // Only the number of words the index yields within the nine tiles' letters is
                // kept, not the words themselves.
                index.forEachWithin(TileSupply::FromTiles(nine, index.alphabet()),
                                    [&](std::string_view) { ++spelled; });
                return spelled;
            }};
}

}  // namespace lexitile
