// Saying a text in the game's language through the TextsPort port: filling, falling back to
// English, and English untouched.
#include <gtest/gtest.h>

#include <map>

#include "core/rounds/RoundStart.h"
#include "core/rules/Languages.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "support/FakePorts.h"

using namespace lexitile;

namespace {

// A translation table of the test's own, by source, with plural forms chosen as Polish does.
class TableTexts : public TextsPort {
public:
    // Records each request as language|context, then gives the empty string for an unknown source,
    // and the first form when n is negative or there is only one form; otherwise 1 takes form 0,
    // counts ending in 2 to 4 outside the teens take form 1, and the rest take form 2, so 22 gives
    // minuty and 12 gives minut.
    std::string translation(std::string_view language, const char* context, const char* source,
                            int n) const override {
        asked.push_back(std::string(language) + "|" + context);
        const auto found = table.find(source);
        if (found == table.end())
            return {};
        if (n < 0 || found->second.size() == 1)
            return found->second[0];
        const int form = n == 1                                                            ? 0
                         : (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20)) ? 1
                                                                                           : 2;
        return found->second[static_cast<std::size_t>(form)];
    }
    std::map<std::string, std::vector<std::string>> table;
    // Mutable so that the const translation can log what it was asked.
    mutable std::vector<std::string> asked;
};

// A text, its arguments, the count n that %n takes, and the text expected back.
struct FillCase {
    const char* name;
    const char* text;
    std::vector<std::string> args;
    int n;
    const char* filled;
};

// Placeholders are filled in one pass, so an argument's own %2 and %n stay as typed; a placeholder
// with no argument stays too, and a percent sign followed by no mark is left alone.
TEST(Speech, FillsPlaceholdersInOnePass) {
    const FillCase cases[] = {
        {"plain", " Time is up ", {}, -1, " Time is up "},
        {"two", "%1 found %2% of the points", {"Ann", "40"}, -1, "Ann found 40% of the points"},
        {"order turned", "%2 vor %1", {"A", "B"}, -1, "B vor A"},
        {"count", "%n Punkte", {}, 5, "5 Punkte"},
        {"name holding a mark", " Hosted by %1 ", {"%2 and %n"}, 3, " Hosted by %2 and %n "},
        {"missing argument left", "%1 and %2", {"x"}, -1, "x and %2"},
        {"lone percent", "100%", {}, -1, "100%"},
    };
    for (const FillCase& c : cases) {
        const std::vector<std::string_view> views(c.args.begin(), c.args.end());
        // An initializer list cannot be made from a vector: by count.
        std::string got;
        if (views.empty())
            got = FillText(c.text, {}, c.n);
        else if (views.size() == 1)
            got = FillText(c.text, {views[0]}, c.n);
        else
            got = FillText(c.text, {views[0], views[1]}, c.n);
        EXPECT_EQ(got, c.filled) << c.name;
    }
}

// German goes through the table with context Channel; a translation that lost its placeholder, or
// a source with no translation, falls back to the English source, and the Polish forms are chosen
// by the count.
TEST(Speech, TranslatesOnlyOtherLanguagesAndFallsBackWhenATranslationIsBroken) {
    TableTexts texts;
    texts.table = {
        {" Round %1 ", {" Runde %1 "}},
        {" Hosted by %1 ", {" Spielleitung "}},  // lost its placeholder
        {" You have %1 minutes ", {" Macie %1 minutę ", " Macie %1 minuty ", " Macie %1 minut "}}};
    test::FakeWorld world;
    world.ports.texts = &texts;
    Card card;

    // English never asks the port: what it says is the source, byte for byte.
    EXPECT_EQ(Said(card, world.ports, " Round %1 ", {"One"}), " Round One ");
    card.language = &LanguageOf("en_GB");
    EXPECT_EQ(Said(card, world.ports, " Round %1 ", {"One"}), " Round One ");
    EXPECT_TRUE(texts.asked.empty());

    card.language = &LanguageOf("de");
    EXPECT_EQ(Said(card, world.ports, " Round %1 ", {"3"}), " Runde 3 ");
    EXPECT_EQ(texts.asked.back(), "de|Channel");
    EXPECT_EQ(Said(card, world.ports, " Hosted by %1 ", {"Host"}), " Hosted by Host ");
    EXPECT_EQ(Said(card, world.ports, " Time is up "), " Time is up ");  // none: English
    // 2 and 22 end in 2 outside the teens and take minuty; 5 and 12 take minut.
    for (const auto& [n, said] : std::vector<std::pair<int, const char*>>{{2, " Macie 2 minuty "},
                                                                          {5, " Macie 5 minut "},
                                                                          {22, " Macie 22 minuty "},
                                                                          {12, " Macie 12 minut "}})
        EXPECT_EQ(Said(card, world.ports, " You have %1 minutes ", {std::to_string(n)}, n), said);

    // No port: English in any language.
    world.ports.texts = nullptr;
    EXPECT_EQ(Said(card, world.ports, " Round %1 ", {"3"}), " Round 3 ");
}

// English names round 3 by the card's number word, and another language names it by its figure.
TEST(Speech, AnotherLanguageCountsInFiguresWhereEnglishSaysWords) {
    TableTexts texts;
    texts.table = {{" Round %1 ", {" Runde %1 "}}};
    test::FakeWorld world;
    world.ports.texts = &texts;
    Card card;
    card.NumberWords[3] = "Three";
    card.RoundNumber = 3;
    EXPECT_EQ(RoundName(card), "Three");
    card.language = &LanguageOf("de");
    EXPECT_EQ(RoundName(card), "3");
}

// A translation may reorder placeholders or add %n, but each placeholder of the source must be
// kept; a count too big for int still keeps its last two digits through PluralCount, the digits
// plural forms such as the table's depend on.
TEST(Speech, KeepsPlaceholdersTellsALostOne) {
    EXPECT_TRUE(KeepsPlaceholders("%1 found %2%", "%2 : %1"));
    EXPECT_TRUE(KeepsPlaceholders("points", "%n Punkte"));
    EXPECT_FALSE(KeepsPlaceholders("%1 found %2%", "%1 fand"));
    EXPECT_FALSE(KeepsPlaceholders("%n minutes", "Minuten"));
    EXPECT_EQ(PluralCount(5), 5);
    EXPECT_EQ(PluralCount(123456789012LL) % 100, 12);
}

}  // namespace
