#pragma once

// The world link's side in the core: speaking in the world, the callbacks, starting and
// stopping the link. It keeps its old name, Global, on purpose, as do the Dapi* calls:
// docs/glossary.md.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/rules/Languages.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The name the card registers under, first argument of every call to the world.
inline constexpr const char* kAppTitle = "lexitile";

// A handler begins: a world that gave up on an earlier handler is tried again in full.
void BeginHandler(Card& card);

// The host's avatar says text in the world. Sent again at once while the world answers 6,
// but not forever: see Global.cpp.
void SayInWorld(Card& card, Ports& ports, std::string& text);
void CommunicateMode1(Card& card, Ports& ports, std::string& text);
void CommunicateMode2(Card& card, Ports& ports, const std::string& first,
                      const std::string& second);

// The name the world shows before the host's own lines (UTF-8), empty when it cannot tell.
std::string OwnAvatarName(const Card& card, Ports& ports);
// The language's tiles Windows-1252 has no letter for, in capitals ("Ą Ć Ę Ł Ń Ś Ź Ż"); empty
// when the code page holds them all.
std::string LettersTheCodePageLacks(const Language& language);
// Has the world carry the language's letters and players' names: in UTF-8 whenever it can,
// else in Windows-1252 (the world as it has always been), and tells it the language's code
// page for players who send neither. False when the world cannot carry the language's
// letters.
bool CarryLettersOf(Card& card, Ports& ports, const Language& language);
// Told when it cannot.
std::string ChatLacksLetters(const Language& language);
// How many of the host's lines have not yet gone out to the world.
std::size_t LinesWaiting(Ports& ports);
// Whether the players hear what the host says now; no world at all counts as connected.
bool ChatConnected(Ports& ports);
// The round opens for answers, or its last answers have been read: a world that answers the
// players itself can tell them so.
void TellRoundOpened(Ports& ports, int number);
void TellRoundClosed(Ports& ports);
// The world could not give the host the name asked for: the status line names the one in use.
void AvatarNameTaken(Card& card, const std::string& asked, const std::string& inUse);
// Lets events run until the world has sent every line the host said, for at most
// kSendingBoundSeconds (or the bound given); false when lines still wait then (a lost or
// stalled connection).
inline constexpr double kSendingBoundSeconds = 30.0;
bool WaitUntilSent(Ports& ports, double boundSeconds = kSendingBoundSeconds);

// The callbacks handed to the world client.
void ResultCallback(Card& card, const std::string& code);
void NoticeCallback(const std::string& text, std::int32_t value, const std::string& more);
void TextCallback(Card& card, const std::string& text);

// Start-up's and shut-down's calls.
void StartWorldLink(Card& card, Ports& ports);
void StopWorldLink(Ports& ports);

}  // namespace lexitile
