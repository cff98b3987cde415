/*
 * Runs the host's spell tools on top of SpellCheckText, which reads card.txtSubmitted and adds
 * misspelled words to card.BadSpells. The single-word check and the test both follow the same
 * order: clear BadSpells, fill txtSubmitted, run the check, read the verdicts back from BadSpells,
 * then clear it again, so no verdict outlives the call. A language found in languageSamples brings
 * its own test pairs, labels, heading and "Say" texts. Any other language falls back to the
 * English pairs of SpellTestWords. A house list's verdict on a word overrides the checker, both in
 * what is sent and in how the word is judged.
 */
#include "core/spelling/SpellTools.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/spelling/SpellCheckText.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {

const char* const kCheckDuringRound = "You cannot check words while a round is in progress.";
const char* const kCheckDuringRoundTitle = "Too late!";
const char* const kResultTitle = "Result of spell check";
// SPCHECKClick's box reads these as three lines: "The word Colour", "was submitted to the spell
// checker", "and was rejected."
const char* const kTheWord = "The word ";
const char* const kSubmitted = "was submitted to the spell checker";
const char* const kAnd = "and ";
const char* const kRejected = "was rejected.";
const char* const kAccepted = "was accepted.";

// The test shows kReady while the check runs and again at the end. kMisspelled with the count of
// BadSpells is shown while the report box is open, e.g. "Misspelled Words: 3".
const char* const kReady = "Ready";
const char* const kMisspelled = "Misspelled Words: ";
// The two halves read as one sentence, because the first ends in "and ". When said they are joined
// into one text; in the host's box they stand on two lines.
const char* const kHeadingStart =
    SAY_TEXT("Channel", "The following test words which are spelled differently in British and ");
const char* const kHeadingEnd =
    SAY_TEXT("Channel", "American English were submitted to the spell checker ...");
const char* const kBritish = SAY_TEXT("Channel", " [British] ");
const char* const kAmerican = SAY_TEXT("Channel", " [American] ");
const char* const kWordRejected = SAY_TEXT("Channel", "rejected");
const char* const kWordAccepted = SAY_TEXT("Channel", "accepted");
const char* const kFromHouseList = SAY_TEXT("Channel", " (house list)");
// kIndent and kBetween frame each pair line; kSpokenPairEnd trails each line said to the players.
const char* const kIndent = "    ";
const char* const kBetween = "    |";
const char* const kSpokenPairEnd = "   ";
const char* const kShowPlayers = "Do you want to show these results to the players?";
const char* const kTestTitle = "Results of Spell Checker Test";

const char* const kUsingAmerican =
    SAY_TEXT("Channel", "I am using an American English spell checker with this game");
const char* const kUsingBritish =
    SAY_TEXT("Channel", "I am using a British English spell checker with this game");
const char* const kSayAmerican = "Say 'Using American'";
const char* const kSayBritish = "Say 'Using British'";

// Only the English pairs taken from SpellTestWords use this count; a language in languageSamples
// brings as many pairs as its entry lists.
constexpr int kTestPairs = 10;

// Another language's test: the same word in two spellings, the one its dictionary takes
// first. Where the language was reformed the pairs are its new and old spellings; elsewhere
// a word and a common misspelling of it.
struct LanguageSamples {
    // Compared exactly with Language::code by samplesOf; a language with no entry takes the
    // English pairs and labels.
    std::string_view code;
    const char* first;   // " [new] "
    const char* second;  // " [old] "
    const char* heading;
    std::vector<std::pair<const char*, const char*>> pairs;
    // Options > Spell's "Say 'Using ...'" for the language's own variant, and what it says;
    // null where the language has one variant only, and the item is hidden.
    const char* sayCaption;
    const char* sayText;
};

// Labels of a pair's two spellings: new and old for the reformed languages, right and wrong for
// the rest.
const char* const kNew = SAY_TEXT("Channel", " [new] ");
const char* const kOld = SAY_TEXT("Channel", " [old] ");
const char* const kRight = SAY_TEXT("Channel", " [right] ");
const char* const kWrong = SAY_TEXT("Channel", " [wrong] ");
const char* const kReformedHeading =
    SAY_TEXT("Channel",
             "These words, spelled one way since the reform and another before it, were "
             "submitted to the spell checker ...");
const char* const kMisspelledHeading = SAY_TEXT(
    "Channel", "These words and their common misspellings were submitted to the spell checker ...");

// Built once on first use and never changed afterwards, so the pointers samplesOf returns into it
// stay valid for the run.
const std::vector<LanguageSamples>& languageSamples() {
    static const std::vector<LanguageSamples> samples = {
        {"de",
         kNew,
         kOld,
         kReformedHeading,
         {{"dass", "da\u00DF"},
          {"Fluss", "Flu\u00DF"},
          {"muss", "mu\u00DF"},
          {"Schifffahrt", "Schiffahrt"},
          {"K\u00E4nguru", "K\u00E4nguruh"},
          {"St\u00E4ngel", "Stengel"},
          {"Tipp", "Tip"},
          {"G\u00E4mse", "Gemse"},
          {"nummerieren", "numerieren"},
          {"Stopp", "Stop"}},
         "Say 'Using new German'",
         SAY_TEXT("Channel", "I am using a German spell checker of the new spelling with this game")},
        {"fr",
         kRight,
         kWrong,
         kMisspelledHeading,
         {{"\u00E9l\u00E9phant", "\u00E9l\u00E9fant"},
          {"rythme", "rithme"},
          {"dilemme", "dilemne"},
          {"bizarre", "bizzare"},
          {"d\u00E9veloppement", "d\u00E9velopement"}},
         "Say 'Using classical French'",
         SAY_TEXT("Channel", "I am using a French spell checker of the classical spelling with this game")},
        {"es",
         kRight,
         kWrong,
         kMisspelledHeading,
         {{"examen", "ex\u00E1men"},
          {"caballo", "cavallo"},
          {"haber", "aver"},
          {"hacer", "aser"},
          {"llover", "yover"}},
         nullptr,
         nullptr},
        {"it",
         kRight,
         kWrong,
         kMisspelledHeading,
         {{"perch\u00E9", "perch\u00E8"},
          {"anche", "anke"},
          {"scuola", "squola"},
          {"pazienza", "pazzienza"}},
         nullptr,
         nullptr},
        {"nl",
         kNew,
         kOld,
         kReformedHeading,
         {{"pannenkoek", "pannekoek"},
          {"categorie", "kategorie"},
          {"actie", "aktie"},
          {"product", "produkt"}},
         "Say 'Using Dutch of the Netherlands'",
         SAY_TEXT("Channel", "I am using a Dutch spell checker of the Netherlands with this game")},
        {"pt",
         kNew,
         kOld,
         kReformedHeading,
         {{"a\u00E7\u00E3o", "ac\u00E7\u00E3o"},
          {"\u00F3timo", "\u00F3ptimo"},
          {"dire\u00E7\u00E3o", "direc\u00E7\u00E3o"},
          {"atual", "actual"}},
         "Say 'Using Portuguese of Portugal'",
         SAY_TEXT("Channel", "I am using a Portuguese spell checker of Portugal with this game")},
        {"sv",
         kRight,
         kWrong,
         kMisspelledHeading,
         {{"ocks\u00E5", "ock\u00E5"}, {"n\u00E5gon", "nogon"}},
         nullptr,
         nullptr},
        {"pl",
         kRight,
         kWrong,
         kMisspelledHeading,
         {{"\u017C\u00F3\u0142w", "\u017Cu\u0142w"}, {"kt\u00F3ry", "ktury"}},
         nullptr,
         nullptr},
    };
    return samples;
}

// Linear search by code; null sends testPairs, pairLines, headingLines and the Say items to their
// English branches.
const LanguageSamples* samplesOf(const Language& language) {
    for (const LanguageSamples& samples : languageSamples()) {
        if (samples.code == language.code)
            return &samples;
    }
    return nullptr;
}

// The pairs asked about: English's ten British and American pairs of SpellTestWords, or the
// language's own.
struct TestPair {
    std::string first;
    std::string second;
};

// English pair n takes SpellTestWords[2n+1] as British and [2n+2] as American. Pair 0 is items 1
// and 2, pair 9 is items 19 and 20, so item 0 is never read and at least 21 items are needed.
std::vector<TestPair> testPairs(const Card& card) {
    std::vector<TestPair> pairs;
    if (const LanguageSamples* samples = samplesOf(*card.language)) {
        for (const auto& [first, second] : samples->pairs)
            pairs.push_back({first, second});
        return pairs;
    }
    for (int pair = 0; pair < kTestPairs; ++pair) {
        const auto british = static_cast<std::size_t>(2 * pair + 1);
        pairs.push_back({card.SpellTestWords[british], card.SpellTestWords[british + 1]});
    }
    return pairs;
}

void say(Card& card, Ports& ports, std::string text) {
    SayInWorld(card, ports, text);
}

// " (house list)" after a verdict that comes from one of the host's lists.
std::string houseMark(const Card& card, const Speech& speech, const std::string& word) {
    // of() gives an optional verdict, and any value, accept or reject, counts as the list's, so
    // the mark shows for both.
    return card.house.of(ToSmallLetters(word)) ? Said(speech, kFromHouseList) : "";
}

// A house verdict wins even over a word the checker flagged. Otherwise the word is rejected when
// BadSpells holds it in any capitals, since the pairs mix capitals ("Fluss") and BadSpells keeps
// words as written.
bool rejected(const Card& card, const std::string& word) {
    if (const std::optional<bool> house = card.house.of(ToSmallLetters(word)))
        return !*house;
    const std::string key = ToSmallLetters(word);
    for (const std::string& bad : card.BadSpells.items()) {
        if (ToSmallLetters(bad) == key)
            return true;
    }
    return false;
}

std::string judged(const Card& card, const Speech& speech, const std::string& word,
                   const char* variety) {
    // Example: "Colour" with kBritish, not in BadSpells and on no house list, gives "Colour
    // [British] accepted", each label passed through Said in the given speech.
    return word + Said(speech, variety) +
           Said(speech, rejected(card, word) ? kWordRejected : kWordAccepted) +
           houseMark(card, speech, word);
}

// "    Colour [British] accepted    |    Color [American] rejected"
std::vector<std::string> pairLines(const Card& card, const Speech& speech) {
    // Takes its labels from the same samplesOf lookup that testPairs uses, so labels and pairs
    // always belong to one language.
    const LanguageSamples* samples = samplesOf(*card.language);
    const char* first = samples ? samples->first : kBritish;
    const char* second = samples ? samples->second : kAmerican;
    std::vector<std::string> lines;
    for (const TestPair& pair : testPairs(card)) {
        // Reads BadSpells through rejected(), so it must run after SpellCheckText and before
        // BadSpells is cleared.
        lines.push_back(kIndent + judged(card, speech, pair.first, first) + kBetween + kIndent +
                        judged(card, speech, pair.second, second));
    }
    return lines;
}

// The report's heading, in one or two lines.
std::vector<std::string> headingLines(const Card& card) {
    if (const LanguageSamples* samples = samplesOf(*card.language))
        return {samples->heading};
    return {kHeadingStart, kHeadingEnd};
}

}  // namespace

void SPCHECKClick(Card& card, Ports& ports) {
    // SpellCheckText writes progress into the status text; the saved value is put back on every
    // path, including a refusal or an empty word.
    const std::string statusBefore = card.statusText;
    const std::string chosen = Trim(card.ThisWord);
    if (card.RoundInProgress != 0) {
        ports.dialogs.information(kCheckDuringRound, kCheckDuringRoundTitle);
    } else if (!chosen.empty()) {
        // SpellCheckText only adds to BadSpells, so it is emptied first and the count below is
        // this word's alone.
        card.BadSpells.clear();
        // The word is checked in small letters, whatever capitals ThisWord has.
        card.txtSubmitted = ToSmallLetters(chosen);
        SpellCheckText(card, ports);
        // FirstCharacterLength gives a byte count, used to split the UTF-8 string. The first
        // character stays as typed and the rest goes to small letters: "PARIS" shows as "Paris",
        // "pARIS" as "paris".
        const std::size_t first = FirstCharacterLength(chosen);
        const std::string shown = chosen.substr(0, first) + ToSmallLetters(chosen.substr(first));
        ports.dialogs.information(
            JoinLines({kTheWord + shown, kSubmitted,
                       kAnd + std::string(card.BadSpells.count() > 0 ? kRejected : kAccepted)}),
            kResultTitle);
        // Cleared again so this word's verdict does not stay in BadSpells after the box closes.
        card.BadSpells.clear();
    }
    card.statusText = statusBefore;
}

void TestscClick(Card& card, Ports& ports) {
    // Rebuilt from scratch: each word not judged by a house list is appended with a trailing
    // space, e.g. "Colour Color " when neither word is listed.
    card.txtSubmitted.clear();
    // A spelling on a house list is judged by the list, as in a round.
    for (const TestPair& pair : testPairs(card)) {
        for (const std::string& word : {pair.first, pair.second}) {
            if (!card.house.of(ToSmallLetters(word)))
                card.txtSubmitted += word + " ";
        }
    }
    // SpellCheckText only adds, so any earlier entries would otherwise mark test words as
    // rejected.
    card.BadSpells.clear();
    card.statusText = kReady;
    SpellCheckText(card, ports);
    card.statusText = kMisspelled + std::to_string(card.BadSpells.count());

    // Built with a default Speech for the host's box; the players' lines are built again below in
    // SpeechOf's speech.
    const std::vector<std::string> pairs = pairLines(card, Speech());
    const std::vector<std::string> heading = headingLines(card);
    std::vector<std::string> report = heading;
    report.insert(report.end(), pairs.begin(), pairs.end());
    report.emplace_back();
    report.emplace_back(kShowPlayers);
    // On No nothing is said, but the status and BadSpells are reset either way.
    if (ports.dialogs.askYesNo(JoinLines(report), kTestTitle)) {
        const Speech speech = SpeechOf(card, ports);
        std::string spoken;
        // The heading lines are said together as one text; each pair line is then said separately,
        // ending in kSpokenPairEnd.
        for (const std::string& line : heading)
            spoken += Said(speech, line.c_str());
        say(card, ports, spoken);
        for (const std::string& line : pairLines(card, speech))
            say(card, ports, line + kSpokenPairEnd);
    }
    // Reset only after the lines have been spoken, since pairLines still reads BadSpells while
    // they are built.
    card.statusText = kReady;
    card.BadSpells.clear();
}

void AmerClick(Card& card, Ports& ports) {
    // English says the American sentence. Another language says its own variant's sentence, and
    // nothing when its sayText is null or it has no samples.
    if (card.language->isEnglish()) {
        say(card, ports, Said(card, ports, kUsingAmerican));
    } else if (const LanguageSamples* samples = samplesOf(*card.language);
               samples && samples->sayText) {
        say(card, ports, Said(card, ports, samples->sayText));
    }
}

void BritClick(Card& card, Ports& ports) {
    if (card.language->isEnglish())
        say(card, ports, Said(card, ports, kUsingBritish));
}

std::string SayUsingCaption(const Language& language, bool second) {
    // Example: English gives "Say 'Using British'" for the second item and "Say 'Using American'"
    // for the first. German gives its sayCaption for the first and empty for the second. Spanish
    // gives empty for both.
    if (language.isEnglish())
        return second ? kSayBritish : kSayAmerican;
    const LanguageSamples* samples = samplesOf(language);
    return !second && samples && samples->sayCaption ? samples->sayCaption : "";
}

}  // namespace lexitile
