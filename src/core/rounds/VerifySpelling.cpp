#include "core/rounds/VerifySpelling.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rounds/CheckAnswers.h"
#include "core/rounds/DistinctWords.h"
#include "core/rounds/WordChoice.h"
#include "core/rules/Judge.h"
#include "core/spelling/SpellCheckText.h"
#include "core/spelling/SpellEngine.h"
#include "core/text/LetterCase.h"

namespace lexitile {

namespace {
const char* const kMisspelledCount = "Misspelled Words: ";
}  // namespace

void VerifySpelling(Card& card, Ports& ports) {
    card.BadSpells.clear();
    card.txtSubmitted.clear();
    const std::string nineLetterWord = ChosenWordTiles(card);
    // The nine-letter word and the host's verdicts come first: a refused word is misspelled
    // whatever the checker says, an accepted one is never asked about.
    std::vector<std::string> refused;
    for (const std::string& word : card.GoodWords.items()) {
        // GoodWords passed the tile rules already.
        if (const std::optional<Verdict> decided =
                DecidedBeforeChecker(word, nullptr, nineLetterWord, card.house)) {
            if (*decided == Verdict::Refused)
                refused.push_back(word);
            continue;
        }
        card.txtSubmitted += word;
        card.txtSubmitted += ' ';
    }
    if (ports.spell)
        ports.spell->setTypedSpellings(card.typedSpellings);
    SpellCheckText(card, ports);
    // The host's spell tools check texts of their own: this round's spellings go no further.
    if (ports.spell)
        ports.spell->setTypedSpellings({});
    if (!refused.empty()) {
        std::vector<std::string> bad = card.BadSpells.items();
        bad.insert(bad.end(), refused.begin(), refused.end());
        card.BadSpells.assign(std::move(bad));
    }
    card.statusText = kMisspelledCount + std::to_string(card.BadSpells.count());
    // Why the game's dictionary refused a word the checker may know, for the host and the
    // players' report; a house-refused word stays "refused".
    card.notWords.clear();
    if (ports.spell) {
        for (const std::string& word : card.BadSpells.items()) {
            if (card.house.of(word) != false) {
                if (const std::optional<Verdict> why = ports.spell->whyNotAWord(word))
                    card.notWords.try_emplace(word, *why);
            }
        }
    }

    // Each reported word takes one equal entry out of GoodWords, the first still there;
    // counting them lets one pass do it.
    if (card.BadSpells.count() == 0)
        return;
    DistinctWords misspelled;
    std::vector<int> copies;
    for (const std::string& word : card.BadSpells.items()) {
        const std::size_t number = misspelled.add(word);
        if (number == copies.size())
            copies.push_back(0);
        ++copies[number];
    }
    std::vector<std::string> kept;
    for (const std::string& word : card.GoodWords.items()) {
        const std::optional<std::size_t> number = misspelled.find(word);
        if (number && copies[*number] > 0) {
            --copies[*number];
            continue;
        }
        kept.push_back(word);
    }
    card.GoodWords.assign(std::move(kept));
}

}  // namespace lexitile
