#pragma once

// The lists the card keeps: sorted, or in the order their entries came.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

class Collation;

// Whether a WorkingList keeps its entries in order or as they were added.
enum class Order { Unsorted, Sorted };

// An ordered list of texts as the card keeps it. A sorted list keeps case-insensitive order;
// texts equal but for case are ordered by their exact text, so duplicates always stand side
// by side and a "remove neighbouring duplicates" pass removes every one of them.
class WorkingList {
public:
    explicit WorkingList(Order order = Order::Unsorted) : sorted_(order == Order::Sorted) {}

    bool sorted() const { return sorted_; }
    int count() const { return static_cast<int>(items_.size()); }
    // Index = count (or any index outside the list) reads as an empty text.
    const std::string& at(int index) const;

    // Returns the index the text went to.
    int add(std::string text);
    void removeAt(int index);
    void clear();
    // Replaces the whole content at once (sorted once for a sorted list): fast bulk loading.
    void assign(std::vector<std::string> texts);
    const std::vector<std::string>& items() const { return items_; }

    // -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

    // Grows on every change of the entries (not of the selection), so a view re-reads only
    // lists that changed.
    std::uint64_t revision() const { return revision_; }

    // The order of a sorted list: case-insensitive, ties by exact text.
    static bool lessThan(std::string_view a, std::string_view b);
    static int compareNoCase(std::string_view a, std::string_view b);

    // A sorted list of a language's words keeps the language's order (null: the order above),
    // ties by exact text; the entries are sorted again at once.
    void setCollation(const Collation* collation);
    // The same order for any words.
    static bool lessThan(std::string_view a, std::string_view b, const Collation* collation);
    // Words as a language lists them: in its order, or as they stand when it has none.
    static std::vector<std::string> InOrder(std::vector<std::string> words,
                                            const Collation* collation);

private:
    bool sorted_;
    const Collation* collation_ = nullptr;
    std::vector<std::string> items_;
    int selected_ = -1;
    std::uint64_t revision_ = 0;
};

}  // namespace lexitile
