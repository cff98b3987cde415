#pragma once

// Rating the word list: how many words each entry's grids hold (on average over the middle
// tiles the jumble may give it), counted a slice at a time so the card keeps answering, and
// told by band at the end. The list itself is only read: the rating works on a copy of its
// entries taken when it starts.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "core/text/CardText.h"

namespace lexitile {

class ListRating {
public:
    explicit ListRating(std::vector<std::string> entries);

    std::size_t total() const { return entries_.size(); }
    std::size_t done() const { return next_; }
    bool finished() const { return next_ == entries_.size() || !failure_.empty(); }
    // The last call rated nothing: the candidate words are still being read.
    bool waiting() const { return waiting_; }

    // Rates entries one after another while keepGoing() says so (at least one a call).
    void rateSome(Ports& ports, const std::function<bool()>& keepGoing);
    // What the host is told at the end: the counts by band, or why the rating stopped.
    std::string summary() const;

private:
    std::vector<std::string> entries_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    std::string failure_;
    int veryRich_ = 0;
    int rich_ = 0;
    int between_ = 0;
    int lean_ = 0;
    int unrated_ = 0;  // not nine letters
};

// Options > Spell > "Rate the word list": a rating of the list as it stands, or nothing after
// telling the host why the card cannot rate it.
std::unique_ptr<ListRating> StartRating(Card& card, Ports& ports);

// The host cancelled the rating: a word in the status line, since nothing else changes.
void RatingCancelled(WindowRequests& window);

// A finished rating's counts, in a box.
void ShowRating(Ports& ports, const ListRating& rating);

inline constexpr const char* kRatingTitle = CARD_TEXT("Card", "Rate the word list");

}  // namespace lexitile
