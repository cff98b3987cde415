/*
 * Connects the card to the optional WorldClient in ports.world. Every call checks for a client
 * first and otherwise does nothing or returns a neutral answer (empty name, no lines waiting,
 * connected). Texts cross the link through ToLinkText and FromLinkText in the encoding
 * card.worldUtf8 selects, which CarryLettersOf turns on. communicate resends while DapiResult
 * stays "6" and gives up at a time or count limit. It records the give-up in worldGaveUp until
 * BeginHandler clears it.
 */
#include "core/worldlink/Global.h"

#include <algorithm>

#include "core/shell/Numbers.h"
#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"
#include "core/worldlink/WorldClient.h"

namespace lexitile {

namespace {
// A world that answers 6 ("busy, send again") forever would freeze the card: after this
// long or this many sends in a row the text is given up.
constexpr double kGiveUpSeconds = 5.0;
constexpr int kGiveUpSends = 1000;
const char* const kNotAccepted = "The world did not accept the text";
// How often the wait for sending looks again: a round's clock then starts at most this late.
constexpr double kSendingLookSeconds = 0.05;
// Short: the card's status line is narrow.
const char* const kNameTaken = "Nick %1 taken: you are %2";

// The result of each send reaches DapiResult through ResultCallback during DapiCommunicate; both
// texts come back decoded into first and second.
void communicate(Card& card, Ports& ports, std::int16_t mode, std::string& first,
                 std::string& second) {
    if (!ports.world)
        return;
    const std::string title = ToLinkText(kAppTitle, card.worldUtf8);
    const double start = ports.clock.monotonic();
    int sends = 0;
    for (;;) {
        // Encoded anew each pass, since the client may have written into both texts on the
        // previous send.
        std::string a = ToLinkText(first, card.worldUtf8);
        std::string b = ToLinkText(second, card.worldUtf8);
        ports.world->DapiCommunicate(title, mode, a, b);
        first = FromLinkText(a, card.worldUtf8);
        second = FromLinkText(b, card.worldUtf8);
        ++sends;
        // Any result but "6" ends the call at once.
        if (card.DapiResult != "6")
            return;
        // After an earlier give-up in the same handler, one busy answer is enough; DapiResult is
        // cleared so callers never see "6".
        if (card.worldGaveUp || sends >= kGiveUpSends ||
            ports.clock.monotonic() - start >= kGiveUpSeconds) {
            card.worldGaveUp = true;
            card.DapiResult.clear();
            card.statusText = kNotAccepted;
            return;
        }
    }
}
}  // namespace

void BeginHandler(Card& card) {
    card.worldGaveUp = false;
}

void SayInWorld(Card& card, Ports& ports, std::string& text) {
    std::string empty;
    // Mode 0 with an empty first text makes the avatar say text; text then holds whatever the
    // client wrote back.
    communicate(card, ports, 0, empty, text);
}

void CommunicateMode1(Card& card, Ports& ports, std::string& text) {
    std::string empty;
    communicate(card, ports, 1, empty, text);
}

void CommunicateMode2(Card& card, Ports& ports, const std::string& first,
                      const std::string& second) {
    // Copies, so the caller's strings stay as they were whatever the client writes.
    std::string a = first;
    std::string b = second;
    communicate(card, ports, 2, a, b);
}

std::string OwnAvatarName(const Card& card, Ports& ports) {
    return ports.world ? FromLinkText(ports.world->OwnAvatarName(), card.worldUtf8) : std::string();
}

std::string LettersTheCodePageLacks(const Language& language) {
    std::string lacking;
    for (const char32_t tile : language.tiles.own()) {
        // A negative byte means Windows-1252 has no letter for the tile; the tiles found are
        // joined by single spaces.
        if (Cp1252Byte(tile) < 0) {
            if (!lacking.empty())
                lacking += ' ';
            AppendUtf8(lacking, tile);
        }
    }
    return ToCapitals(lacking);
}

std::string ChatLacksLetters(const Language& language) {
    return "This chat cannot carry " + LettersTheCodePageLacks(language) +
           ": choose another world.";
}

bool CarryLettersOf(Card& card, Ports& ports, const Language& language) {
    // UTF-8 whenever the world can carry it: players' names keep their letters in every
    // language. A world that knows Windows-1252 only plays the languages it can carry.
    if (!card.worldUtf8 && (!ports.world || ports.world->CarryUtf8(true)))
        card.worldUtf8 = true;
    // Still in Windows-1252 and the language needs letters it lacks: refused before ReadPlayersIn
    // is called.
    if (!card.worldUtf8 && !LettersTheCodePageLacks(language).empty())
        return false;
    if (ports.world)
        ports.world->ReadPlayersIn(language.codePage);
    return true;
}

std::size_t LinesWaiting(Ports& ports) {
    return ports.world ? ports.world->LinesWaiting() : 0;
}

bool ChatConnected(Ports& ports) {
    return !ports.world || ports.world->Connected();
}

void TellRoundOpened(Ports& ports, int number) {
    if (ports.world)
        ports.world->RoundOpened(number);
}

void TellRoundClosed(Ports& ports) {
    if (ports.world)
        ports.world->RoundClosed();
}

void AvatarNameTaken(Card& card, const std::string& asked, const std::string& inUse) {
    std::string text = kNameTaken;
    const std::size_t at = text.find("%1");
    text.replace(at, 2, asked);
    // %2 is searched after the inserted name, so a "%2" inside asked is left alone.
    text.replace(text.find("%2", at + asked.size()), 2, inUse);
    card.statusText = std::move(text);
}

bool WaitUntilSent(Ports& ports, double boundSeconds) {
    if (LinesWaiting(ports) == 0)
        return true;
    const double end = ports.clock.monotonic() + boundSeconds;
    for (double now = ports.clock.monotonic(); now < end; now = ports.clock.monotonic()) {
        // The min keeps the last slice from running past end.
        ports.pump.runPending(std::min(end - now, kSendingLookSeconds));
        if (LinesWaiting(ports) == 0)
            return true;
    }
    return false;
}

void ResultCallback(Card& card, const std::string& code) {
    // The code is converted from Windows-1252 whatever worldUtf8 says, read as a number and
    // written back by FormatGeneral; communicate compares that text with "6".
    card.DapiResult = FormatGeneral(NumberOf(Cp1252ToUtf8(code)));
}

// Notices from the world are ignored.
void NoticeCallback(const std::string&, std::int32_t, const std::string&) {}

void TextCallback(Card& card, const std::string& text) {
    card.WorldsAwayText = FromLinkText(text, card.worldUtf8);
}

void StartWorldLink(Card& card, Ports& ports) {
    if (!ports.world)
        return;
    const std::string title = kAppTitle;
    // The callbacks hold card by reference, so the card must outlive the link until StopWorldLink.
    ports.world->InitDDE(
        title, [&card](const std::string& code) { ResultCallback(card, code); }, NoticeCallback,
        [&card](const std::string& text) { TextCallback(card, text); });
    ports.world->DapiRegister(title);
    // A language kept from the last run may need letters the code page lacks.
    if (!CarryLettersOf(card, ports, *card.language))
        card.statusText = ChatLacksLetters(*card.language);
}

void StopWorldLink(Ports& ports) {
    if (!ports.world)
        return;
    // Unregistered before KillDDE, the reverse of the start-up order.
    ports.world->DapiUnregister(kAppTitle);
    ports.world->KillDDE();
}

}  // namespace lexitile
