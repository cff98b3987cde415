#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/worldlink/WorldClient.h"

namespace lexitile::test {

// Records every call; answers each send with the next scripted result code ("0" when none).
class FakeWorldClient : public WorldClient {
public:
    void InitDDE(const std::string& app, ResultCallback r, NoticeCallback n,
                 TextCallback t) override {
        calls.push_back("InitDDE " + app);
        result = std::move(r);
        notice = std::move(n);
        text = std::move(t);
    }
    void DapiRegister(const std::string& app) override { calls.push_back("DapiRegister " + app); }
    void DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                         std::string& second) override {
        calls.push_back("DapiCommunicate " + app + " " + std::to_string(mode));
        sent.push_back(second);
        if (holdEachLine)
            ++waiting;
        firsts.push_back(first);
        if (endlessSix) {
            result("6");
        } else if (!results.empty()) {
            const std::string code = results.front();
            results.pop_front();
            result(code);
        } else if (answer) {
            result("0");
        }
    }
    void DapiGetAllText(const std::string& app) override {
        calls.push_back("DapiGetAllText " + app);
        if (!transcript.empty())
            text(transcript);
    }
    void DapiUnregister(const std::string& app) override {
        calls.push_back("DapiUnregister " + app);
    }
    void KillDDE() override { calls.push_back("KillDDE"); }
    void RoundOpened(int number) override {
        calls.push_back("RoundOpened " + std::to_string(number));
    }
    void RoundClosed() override { calls.push_back("RoundClosed"); }
    std::size_t LinesWaiting() const override { return waiting; }
    std::string OwnAvatarName() const override { return ownName; }
    AnswerWay HowPlayersAnswer() const override { return answerWay; }
    bool Connected() const override { return connected; }
    void ReadPlayersIn(LegacyCodePage page) override { playersPage = page; }
    bool CarryUtf8(bool on) override {
        if (on && !carriesUtf8)
            return false;
        utf8 = on;
        return true;
    }

    // Lets one held line go out, as a paced link does while events run; the fake pump calls
    // it each time it runs (see FakeWorld). A stalled link lets nothing go.
    void sendOneWaiting() {
        if (!stalled && waiting > 0)
            --waiting;
    }

    std::vector<std::string> calls;
    std::vector<std::string> sent;    // second texts, as bytes
    std::vector<std::string> firsts;  // first texts, as bytes
    std::deque<std::string> results;
    bool endlessSix = false;
    bool answer = true;
    std::string transcript;     // delivered by DapiGetAllText, as bytes
    std::size_t waiting = 0;    // the host's lines not yet gone out
    bool holdEachLine = false;  // every line said waits to go out
    bool stalled = false;       // a lost or jammed connection: nothing waiting goes out
    bool connected = true;      // what the host says reaches the players
    bool carriesUtf8 = false;   // agrees to carry UTF-8 when asked
    bool utf8 = false;          // carries UTF-8 now
    std::string ownName;        // the host's name as the world tells it; empty: cannot tell
    AnswerWay answerWay = AnswerWay::AsTheGameSays;
    LegacyCodePage playersPage = LegacyCodePage::Windows1252;  // as the card last told it
    ResultCallback result;
    NoticeCallback notice;
    TextCallback text;
};

}  // namespace lexitile::test
