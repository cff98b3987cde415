#include "core/rounds/VerifySpelling.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/rounds/CheckAnswers.h"
#include "core/rounds/WordChoice.h"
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
    // The host's verdicts come first: a refused word is misspelled whatever the checker says,
    // an accepted one is never asked about.
    std::vector<std::string> refused;
    for (const std::string& word : card.GoodWords.items()) {
        if (word == nineLetterWord)
            continue;
        if (const std::optional<bool> house = card.house.of(word)) {
            if (!*house)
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
    std::unordered_map<std::string_view, int> misspelled;
    for (const std::string& word : card.BadSpells.items())
        ++misspelled[word];
    if (misspelled.empty())
        return;
    std::vector<std::string> kept;
    for (const std::string& word : card.GoodWords.items()) {
        const auto it = misspelled.find(word);
        if (it != misspelled.end() && it->second > 0) {
            --it->second;
            continue;
        }
        kept.push_back(word);
    }
    card.GoodWords.assign(std::move(kept));
}

}  // namespace lexitile
