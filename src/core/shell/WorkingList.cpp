/*
 * Keeps a list of texts, either in the order they were added or sorted by lessThan, together with
 * a selected index and a revision counter. Every change to the entries (add, removeAt, clear,
 * assign) bumps the revision, and the selection is shifted or reset to match. A sorted list places
 * each new text with a binary search, and it sorts its entries again on assign or when the
 * collation changes.
 */
#include "core/shell/WorkingList.h"

#include "core/text/Collation.h"
#include "core/text/LetterCase.h"

#include <algorithm>

namespace lexitile {

namespace {
const std::string kEmpty;

}  // namespace

// Bytes are compared after SmallAsciiLetter. When one text is a prefix of the other, the shorter
// comes first, so "ab" sorts before "abc".
int WorkingList::compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(SmallAsciiLetter(a[i]));
        const auto y = static_cast<unsigned char>(SmallAsciiLetter(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool WorkingList::lessThan(std::string_view a, std::string_view b) {
    const int c = compareNoCase(a, b);
    if (c != 0)
        return c < 0;
    // Texts that are equal but for case are ordered by their exact bytes, which makes the order
    // total.
    return a < b;
}

bool WorkingList::lessThan(std::string_view a, std::string_view b, const Collation* collation) {
    if (!collation)
        return lessThan(a, b);
    const int c = collation->compare(a, b);
    if (c != 0)
        return c < 0;
    return a < b;
}

// Without a collation the words come back as given. The stable sort keeps words the collation ties
// in their input order.
std::vector<std::string> WorkingList::InOrder(std::vector<std::string> words,
                                              const Collation* collation) {
    if (collation) {
        std::stable_sort(words.begin(), words.end(),
                         [collation](const std::string& a, const std::string& b) {
                             return lessThan(a, b, collation);
                         });
    }
    return words;
}

void WorkingList::setCollation(const Collation* collation) {
    if (collation == collation_)
        return;
    collation_ = collation;
    // Sorting again goes through assign, so it also clears the selection and bumps the revision.
    if (sorted_)
        assign(std::move(items_));
}

const std::string& WorkingList::at(int index) const {
    // An out-of-range read returns the shared empty string instead of failing.
    if (index < 0 || index >= count())
        return kEmpty;
    return items_[static_cast<std::size_t>(index)];
}

int WorkingList::add(std::string text) {
    std::size_t pos = items_.size();
    if (sorted_) {
        // upper_bound puts the text after any equal entries: adding "b" to [a, b, c] puts it at
        // index 2.
        pos = static_cast<std::size_t>(
            std::upper_bound(items_.begin(), items_.end(), text,
                             [this](const std::string& a, const std::string& b) {
                                 return lessThan(a, b, collation_);
                             }) -
            items_.begin());
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), std::move(text));
    // A selection at or after the insert point moves down one place, so it stays on the same text.
    if (selected_ >= static_cast<int>(pos))
        ++selected_;
    ++revision_;
    return static_cast<int>(pos);
}

void WorkingList::removeAt(int index) {
    if (index < 0 || index >= count())
        return;
    items_.erase(items_.begin() + index);
    // Removing the selected entry clears the selection. A selection after the removed entry shifts
    // up by one.
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        --selected_;
    }
    ++revision_;
}

void WorkingList::clear() {
    items_.clear();
    selected_ = -1;
    ++revision_;
}

void WorkingList::assign(std::vector<std::string> texts) {
    items_ = std::move(texts);
    // Files the card wrote are in order already: checking is linear, sorting is not.
    const auto less = [this](const std::string& a, const std::string& b) {
        return lessThan(a, b, collation_);
    };
    if (sorted_ && !std::is_sorted(items_.begin(), items_.end(), less)) {
        std::sort(items_.begin(), items_.end(), less);
    }
    selected_ = -1;
    ++revision_;
}

void WorkingList::setSelectedIndex(int index) {
    // Any out-of-range index clears the selection, and the revision is not bumped.
    const int next = (index < 0 || index >= count()) ? -1 : index;
    selected_ = next;
}

}  // namespace lexitile
