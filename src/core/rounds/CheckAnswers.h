#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The answers of a round whose time is up (the whole end of a round is CheckAnswers, in
// core/game/RoundEnd.h). Turns ESPList into players and words, drops the words that break the
// tile rules or the spelling, scores and announces the round; says "Nobody answered" and
// returns false when nobody did. Messages from avatars banned during the round count for
// nothing.
bool ScoreAnswers(Card& card, Ports& ports);

// Leaves the card ready for the next word, once everything after the scores was said.
void ReadyForNextWord(Card& card, Ports& ports, bool scored);

// AvyList gets each player of ESPList once, in ascending order; then RecordPlayers.
void ListPlayers(Card& card);

// MasterAvyList gains the players of AvyList it does not hold yet.
void RecordPlayers(Card& card);

// AnswerList gets, parallel to AvyList, each player's distinct words; Allwords every word of
// the round once, however many players sent it; the round's outcome the players and their
// words, not judged yet.
void CollectAnswers(Card& card);

// One player's answer text: returns the AnswerList entry (distinct words of two letters or
// more, accents folded, ascending, one space between them; a single space when there are
// none) and adds the words to Allwords.
std::string SplitAnswerWords(Card& card, std::string_view answerText);

// Removes each entry of tempList that equals the one before it, ignoring case and blanks
// around it; the first spelling of each group stays.
void DropDuplicates(Card& card);

// Moves every word of GoodWords that breaks a tile rule (length, middle letter, letter
// supply) to RejectWords.
void ApplyWordRules(Card& card);

// The round's outcome gets each word's verdict and points, and each player's points, once the
// rules and the spell checker have left GoodWords with the accepted words.
void JudgeAnswers(Card& card);

// The sender of an ESPList entry: the text before its first colon, without blanks around it.
// Nothing for an entry with no colon or no name before it. Avatar names hold no colon, but
// answers may ("words: cat dog"), so the first colon is the one that ends the name.
std::optional<std::string_view> SenderOf(std::string_view entry);

}  // namespace lexitile
