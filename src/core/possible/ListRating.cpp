// Rating the word list: see ListRating.h.
#include "core/possible/ListRating.h"

#include <cmath>
#include <utility>

#include "core/possible/PossibleWords.h"
#include "core/possible/Richness.h"
#include "core/spelling/SpellEngine.h"
#include "core/text/CardText.h"
#include "core/text/Lines.h"

namespace lexitile {

namespace {
const char* const kEmptyList = CARD_TEXT("Card", "There are no words on the list to rate.");
const char* const kRatingStopped = CARD_TEXT("Card", "Rating stopped; the list is as it was");

// Beyond Random Word's rich and lean choices, the richest words are told apart.
constexpr int kVeryRichWords = 60;

// Joins a band's label and its count: "60 or more: " with 3 gives "60 or more: 3".
std::string band(const std::string& name, int count) {
    return name + std::to_string(count);
}
}  // namespace

ListRating::ListRating(std::vector<std::string> entries) : entries_(std::move(entries)) {}

void ListRating::rateSome(Ports& ports, const std::function<bool()>& keepGoing) {
    // Cleared on every call, so waiting() reports only whether this latest call stopped for the
    // index.
    waiting_ = false;
    if (finished())
        return;
    // A missing PossibleWords port counts as no lists. While the index is still being built,
    // nothing is rated and next_ stays put, so a later call starts again at the same entry.
    switch (ports.possible ? ports.possible->state() : PossibleWords::State::NoLists) {
        case PossibleWords::State::NotStarted:
        case PossibleWords::State::Building:
            waiting_ = true;
            return;
        case PossibleWords::State::NoLists:
            failure_ = kNoLists;
            return;
        case PossibleWords::State::Ready:
            break;
    }
    // keepGoing is asked only after an entry is handled, so even a call whose keepGoing is already
    // false moves on by one.
    do {
        const std::string& entry = entries_[next_];
        if (TileCount(entry) != kGridTiles) {
            ++unrated_;
        } else if (const auto average = ports.possible->averageWords(entry, ports.spell)) {
            // The average is rounded before it is banded: 59.5 rounds to 60 and counts as very
            // rich, while 59.4 rounds to 59 and does not.
            const long words = std::lround(*average);
            if (words >= kVeryRichWords)
                ++veryRich_;
            else if (words >= kRichWords)
                ++rich_;
            else if (words <= kLeanWords)
                ++lean_;
            else
                ++between_;
        } else if (!ports.spell || !ports.spell->load()) {
            failure_ = kNoSpeller;
            return;
        } else {
            ++unrated_;  // a letter the tiles cannot hold
        }
        ++next_;
    } while (next_ < entries_.size() && keepGoing());
}

std::string ListRating::summary() const {
    if (!failure_.empty())
        return failure_;
    // Only rated entries are counted here; unrated ones get their own line below, and only when
    // there are some.
    const int rated = veryRich_ + rich_ + between_ + lean_;
    std::vector<std::string> lines = {
        std::to_string(rated) + (rated == 1 ? " word" : " words") +
            " rated by how many words their grids hold, each letter in the middle in turn:",
        band(std::to_string(kVeryRichWords) + " or more: ", veryRich_),
        band(std::to_string(kRichWords) + " to " + std::to_string(kVeryRichWords - 1) + ": ",
             rich_),
        band(std::to_string(kLeanWords + 1) + " to " + std::to_string(kRichWords - 1) + ": ",
             between_),
        band(std::to_string(kLeanWords) + " or fewer: ", lean_),
    };
    if (unrated_ > 0)
        lines.push_back(band("Not nine letters, not rated: ", unrated_));
    lines.emplace_back("Nothing was taken off the list.");
    return JoinLines(lines);
}

std::unique_ptr<ListRating> StartRating(Card& card, Ports& ports) {
    // The checks run in order, so the host sees only the first reason that applies. Asking state()
    // also starts building the index if nothing has started it yet.
    const char* refusal = nullptr;
    if (!ports.possible || ports.possible->state() == PossibleWords::State::NoLists)
        refusal = kNoLists;
    else if (!ports.spell || !ports.spell->load())
        refusal = kNoSpeller;
    else if (card.WordList.count() == 0)
        refusal = kEmptyList;
    if (refusal) {
        ports.dialogs.information(refusal, kRatingTitle);
        return nullptr;
    }
    // The entries are copied now, so later edits to WordList leave a rating in progress unchanged.
    return std::make_unique<ListRating>(card.WordList.items());
}

void RatingCancelled(WindowRequests& window) {
    NoteInStatus(window, kRatingStopped);
}

void ShowRating(Ports& ports, const ListRating& rating) {
    ports.dialogs.information(rating.summary(), kRatingTitle);
}

}  // namespace lexitile
