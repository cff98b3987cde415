#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/text/LegacyCodePages.h"

namespace lexitile {

// The chat world as the card sees it: six operations and three callbacks, every text in
// Windows-1252 bytes (or UTF-8 once the card has asked for it and the client agreed,
// CarryUtf8). The callbacks run on the card's thread, inside the calls that cause
// them (a result inside DapiCommunicate, the chat text inside DapiGetAllText).
// The operations keep the chat client's old names on purpose (InitDDE, Dapi*): docs/glossary.md.
class WorldClient {
public:
    using ResultCallback = std::function<void(const std::string& code)>;
    using NoticeCallback =
        std::function<void(const std::string& text, std::int32_t value, const std::string& more)>;
    using TextCallback = std::function<void(const std::string& text)>;

    virtual ~WorldClient() = default;
    virtual void InitDDE(const std::string& app, ResultCallback result, NoticeCallback notice,
                         TextCallback text) = 0;
    virtual void DapiRegister(const std::string& app) = 0;
    // Mode 0 with an empty first text: the host's avatar says the second text. The client may
    // write into both texts.
    virtual void DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                                 std::string& second) = 0;
    virtual void DapiGetAllText(const std::string& app) = 0;
    virtual void DapiUnregister(const std::string& app) = 0;
    virtual void KillDDE() = 0;

    // Questions a client may answer beyond the six operations; the defaults say it cannot tell.
    // The name the world shows before the host's own lines, empty when unknown.
    virtual std::string OwnAvatarName() const { return {}; }
    // How many of the host's lines the client holds back, paced or waiting for a connection:
    // said is not yet seen. A client that sends at once has none.
    virtual std::size_t LinesWaiting() const { return 0; }
    // Whether what the host says now reaches the players. A chat network out of its channel
    // holds the lines back until it is in again; a world that is always there says yes.
    virtual bool Connected() const { return true; }
    // Asks the client to carry every text in UTF-8 (on) or in Windows-1252 (off) from now on,
    // both ways: a language whose letters Windows-1252 lacks (Polish) needs UTF-8. True when
    // the client now carries what was asked; the default knows Windows-1252 only.
    virtual bool CarryUtf8(bool on) { return !on; }
    // The code page of the round's language: a chat network that passes on the bytes each
    // player's program sends reads those that are not UTF-8 in it. Others ignore it.
    virtual void ReadPlayersIn(LegacyCodePage /*page*/) {}
    // Where the game is played, for the results kept: "practice", "irc://server/#channel".
    virtual std::string WorldName() const { return {}; }
    // How players of this world send the host their words, for the line that tells them. A
    // world whose players answer as the game's own words say (ESP) needs no line.
    enum class AnswerWay { AsTheGameSays, PrivateMessage, SlashCommand };
    virtual AnswerWay HowPlayersAnswer() const { return AnswerWay::AsTheGameSays; }

    // What a client may want to know of the round, to answer players itself (Discord
    // acknowledges each answer at once). Opened when the round starts, closed once its last
    // answers have been read; the defaults ignore both.
    virtual void RoundOpened(int /*number*/) {}
    virtual void RoundClosed() {}
};

}  // namespace lexitile
