/*
 * Tests WorkingList, which keeps strings either in the order added or in case-insensitive sorted
 * order. It also keeps a selection index that follows its entry and a revision counter that grows
 * on each change.
 */
#include "core/shell/WorkingList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using lexitile::Order;
using lexitile::WorkingList;
using testing::ElementsAre;

TEST(WorkingList, SortedListInsertsWithoutRegardToCase) {
    WorkingList list(Order::Sorted);
    for (const char* s : {"Banana", "apple", "Cherry"})
        list.add(s);
    EXPECT_THAT(list.items(), ElementsAre("apple", "Banana", "Cherry"));
}

TEST(WorkingList, EntriesEqualButForCaseStandSideBySide) {
    WorkingList list(Order::Sorted);
    for (const char* s : {"Bob", "Ann", "bob", "Bobby", "Bob"})
        list.add(s);
    // Entries that differ only in case end up "Bob" before "bob" whatever order they arrived in;
    // assign with a different order must give the same list.
    EXPECT_THAT(list.items(), ElementsAre("Ann", "Bob", "Bob", "bob", "Bobby"));

    WorkingList bulk(Order::Sorted);
    bulk.assign({"bob", "Bobby", "Bob", "Ann", "Bob"});
    EXPECT_EQ(bulk.items(), list.items());
}

TEST(WorkingList, UnsortedListAppends) {
    WorkingList list(Order::Unsorted);
    for (const char* s : {"Banana", "apple", "Cherry"})
        list.add(s);
    EXPECT_THAT(list.items(), ElementsAre("Banana", "apple", "Cherry"));
}

TEST(WorkingList, ReadingOutsideTheListGivesAnEmptyText) {
    WorkingList list(Order::Unsorted);
    list.add("one");
    EXPECT_EQ(list.at(0), "one");
    // Indexes past either end return an empty string instead of failing.
    EXPECT_EQ(list.at(1), "");
    EXPECT_EQ(list.at(-1), "");
}

TEST(WorkingList, SelectionFollowsItsEntryAndIsDroppedWithIt) {
    WorkingList list(Order::Sorted);
    list.assign({"b", "d", "f"});
    EXPECT_EQ(list.selectedIndex(), -1);
    list.setSelectedIndex(1);  // "d"
    // "a" sorts before "d", moving "d" from index 1 to 2, and the selection must follow it there.
    list.add("a");
    EXPECT_EQ(list.at(list.selectedIndex()), "d");
    list.removeAt(0);
    EXPECT_EQ(list.at(list.selectedIndex()), "d");
    list.removeAt(list.selectedIndex());
    // Removing the selected entry clears the selection to -1. Selecting an index past the end is
    // ignored, so it stays -1.
    EXPECT_EQ(list.selectedIndex(), -1);
    list.setSelectedIndex(7);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(WorkingList, EveryChangeGrowsTheRevision) {
    WorkingList list(Order::Unsorted);
    auto r = list.revision();
    list.add("x");
    EXPECT_GT(list.revision(), r);
    r = list.revision();
    // Clearing counts as a change too and must grow the revision.
    list.clear();
    EXPECT_GT(list.revision(), r);
}
