// A word's verdict: see Verdict.h.
#include "core/rules/Verdict.h"

namespace lexitile {

// The first failing check is the only verdict given, so "xx" is Length even when it lacks the
// middle letter. A word of the right length with a character that is no tile gets MiddleLetter or,
// past that check, LetterSupply, because holds() refuses it.
std::optional<Verdict> BrokenRule(const TileSupply& tiles, std::string_view word) {
    if (!IsAnswerLength(TileCount(word)))
        return Verdict::Length;
    if (!tiles.usesMiddle(word))
        return Verdict::MiddleLetter;
    // Length and the middle letter hold: within() now fails only on the letter supply.
    if (!tiles.within(word))
        return Verdict::LetterSupply;
    return std::nullopt;
}

// NotJudged falls through to the text after the switch. The texts are kept in the results and
// compared when read back by IsAccepted and NotAWordVerdict, so changing one breaks reading older
// results.
std::string_view VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Accepted:
            return "accepted";
        case Verdict::Misspelled:
            return "misspelled";
        case Verdict::Refused:
            return "refused";
        case Verdict::Abbreviation:
            return "not a word: abbreviation";
        case Verdict::ProperName:
            return "not a word: name";
        case Verdict::NotAWord:
            return "not a word";
        case Verdict::Length:
            return "length";
        case Verdict::MiddleLetter:
            return "middle letter";
        case Verdict::LetterSupply:
            return "letter supply";
        case Verdict::NotJudged:
            break;
    }
    return "not judged";
}

bool IsAccepted(std::string_view verdictText) {
    return verdictText == VerdictText(Verdict::Accepted);
}

bool IsNotAWord(Verdict verdict) {
    return verdict == Verdict::Abbreviation || verdict == Verdict::ProperName ||
           verdict == Verdict::NotAWord;
}

// Only the three not-a-word texts match; any other text, "misspelled" among them, gives nothing.
std::optional<Verdict> NotAWordVerdict(std::string_view verdictText) {
    for (const Verdict verdict : {Verdict::Abbreviation, Verdict::ProperName, Verdict::NotAWord}) {
        if (verdictText == VerdictText(verdict))
            return verdict;
    }
    return std::nullopt;
}

}  // namespace lexitile
