/*
 * Fills the card's fixed tables in one pass and loads the ban list from the working folder. The
 * number words are built from two short arrays, so the tens must be in place before the compound
 * numbers are joined from them.
 */
#include "core/shell/Tables.h"

#include "core/shell/BanListFile.h"
#include "core/text/Filled.h"

namespace lexitile {

namespace {
const char* const kOnes[] = {"One",     "Two",       "Three",    "Four",     "Five",
                             "Six",     "Seven",     "Eight",    "Nine",     "Ten",
                             "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                             "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
const char* const kTens[] = {"Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
const char* const kSpellTestWords[] = {
    "Colour",    "Color",     "Aluminium",  "Aluminum",  "Theatre",   "Theater", "Analyse",
    "Analyze",   "Enrolment", "Enrollment", "Catalogue", "Catalog",   "Fulfil",  "Fulfill",
    "Manoeuvre", "Maneuver",  "Defence",    "Defense",   "Jewellery", "Jewelry"};

const char* const kUnreadableBanList =
    "The ban list \"ltbanned.txt\" could not be read (%s). Nobody is banned for now, and the "
    "file will be left as it is when Lexitile closes.";
}  // namespace

void BuildTables(Card& card, Ports& ports) {
    for (int i = 1; i <= 20; ++i)
        card.NumberWords[static_cast<std::size_t>(i)] = kOnes[i - 1];
    for (int t = 3; t <= 9; ++t)
        card.NumberWords[static_cast<std::size_t>(t * 10)] = kTens[t - 3];
    card.NumberWords[100] = "One Hundred";
    // Cleared first, so that a second call does not repeat the choices "1".."9" pushed below.
    card.TimeLimitChoices.clear();
    // Joins 21..99 from a tens word and a ones word: 47 becomes "Forty Seven". t starts at 2
    // because "Twenty" comes from kOnes. Index 0 stays untouched.
    for (int u = 1; u <= 9; ++u) {
        for (int t = 2; t <= 9; ++t) {
            card.NumberWords[static_cast<std::size_t>(t * 10 + u)] =
                card.NumberWords[static_cast<std::size_t>(t * 10)] + " " +
                card.NumberWords[static_cast<std::size_t>(u)];
        }
        card.TimeLimitChoices.push_back(std::to_string(u));
    }
    for (int i = 1; i <= 20; ++i) {
        card.SpellTestWords[static_cast<std::size_t>(i)] = kSpellTestWords[i - 1];
    }
    // Also cleared first, then filled with 52 one-letter strings, A..Z before a..z.
    card.Alphabet.clear();
    for (char c = 'A'; c <= 'Z'; ++c)
        card.Alphabet.emplace_back(1, c);
    for (char c = 'a'; c <= 'z'; ++c)
        card.Alphabet.emplace_back(1, c);

    BanListRead banned = ReadBanList(card.workingDir);
    // A list that was read keeps its encoding, so it can be written back as it came. A missing
    // file leaves the ban list empty and says nothing.
    if (banned.file.status == FileRead::Status::Ok) {
        card.bannedEncoding = banned.file.encoding;
        for (auto& name : banned.names)
            card.Banned.add(std::move(name));
    } else if (banned.file.status == FileRead::Status::Unreadable) {
        card.keepBannedFile = true;
        ports.dialogs.information(Filled(kUnreadableBanList, {banned.file.error}), "Lexitile");
    }
}

}  // namespace lexitile
