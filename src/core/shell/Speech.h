#pragma once

// What the card says to the players, in the game's language: a source text of the core's (in
// English) with its "%1".."%9" filled and "%n" by a count. English is the source itself, so
// an English game says exactly what it always said; another language takes the translation
// from the TextsPort, and a missing translation, or one that lost a placeholder of the
// source, is said in English rather than wrong.

#include <initializer_list>
#include <string>
#include <string_view>

namespace lexitile {

class TextsPort;
struct Card;
struct Ports;

struct Speech {
    const TextsPort* texts = nullptr;  // none: English
    std::string_view language = "en";  // a code of Languages.h
};

// How the card speaks now: the port and the game's language.
Speech SpeechOf(const Card& card, const Ports& ports);

// The source text (marked with SAY_TEXT) in the speech's language, filled.
std::string Said(const Speech& speech, const char* source,
                 std::initializer_list<std::string_view> args = {}, int n = -1);
std::string Said(const Card& card, const Ports& ports, const char* source,
                 std::initializer_list<std::string_view> args = {}, int n = -1);

// A count as the plural forms need it: a large one keeps its last two figures, which is all
// any language's forms look at once past a hundred.
int PluralCount(long long n);

// A template's "%n" by the count and "%1".."%9" by the arguments, in one pass, so that an
// argument holding "%2" (a player's name) stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args, int n);

// Whether a translation keeps every placeholder ("%1".."%9", "%n") of its source.
bool KeepsPlaceholders(std::string_view source, std::string_view translation);

}  // namespace lexitile
