#include "shell/WorkingList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using lexitile::WorkingList;
using testing::ElementsAre;

TEST(WorkingList, SortedListInsertsWithoutRegardToCase) {
    WorkingList list(true);
    for (const char* s : {"Banana", "apple", "Cherry"}) list.add(s);
    EXPECT_THAT(list.items(), ElementsAre("apple", "Banana", "Cherry"));
}

TEST(WorkingList, EntriesEqualButForCaseStandSideBySide) {
    WorkingList list(true);
    for (const char* s : {"Bob", "Ann", "bob", "Bobby", "Bob"}) list.add(s);
    EXPECT_THAT(list.items(), ElementsAre("Ann", "Bob", "Bob", "bob", "Bobby"));

    WorkingList bulk(true);
    bulk.assign({"bob", "Bobby", "Bob", "Ann", "Bob"});
    EXPECT_EQ(bulk.items(), list.items());
}

TEST(WorkingList, UnsortedListAppends) {
    WorkingList list(false);
    for (const char* s : {"Banana", "apple", "Cherry"}) list.add(s);
    EXPECT_THAT(list.items(), ElementsAre("Banana", "apple", "Cherry"));
}

TEST(WorkingList, ReadingOutsideTheListGivesAnEmptyText) {
    WorkingList list(false);
    list.add("one");
    EXPECT_EQ(list.at(0), "one");
    EXPECT_EQ(list.at(1), "");
    EXPECT_EQ(list.at(-1), "");
}

TEST(WorkingList, SelectionFollowsItsEntryAndIsDroppedWithIt) {
    WorkingList list(true);
    list.assign({"b", "d", "f"});
    EXPECT_EQ(list.selectedIndex(), -1);
    list.setSelectedIndex(1);  // "d"
    list.add("a");
    EXPECT_EQ(list.at(list.selectedIndex()), "d");
    list.removeAt(0);
    EXPECT_EQ(list.at(list.selectedIndex()), "d");
    list.removeAt(list.selectedIndex());
    EXPECT_EQ(list.selectedIndex(), -1);
    list.setSelectedIndex(7);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(WorkingList, EveryChangeGrowsTheRevision) {
    WorkingList list(false);
    auto r = list.revision();
    list.add("x");
    EXPECT_GT(list.revision(), r);
    r = list.revision();
    list.clear();
    EXPECT_GT(list.revision(), r);
}
