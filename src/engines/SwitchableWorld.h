#pragma once

#include "core/worldlink/WorldClient.h"

namespace lexitile {

// Stands between the card and the world client the host has chosen, so the host can move
// between the practice world and a chat network while the card runs: the card's link moves
// with the choice.
class SwitchableWorld : public WorldClient {
public:
    explicit SwitchableWorld(WorldClient& first) : current_(&first) {}

    void switchTo(WorldClient& next);
    WorldClient& current() const { return *current_; }

    void InitDDE(const std::string& app, ResultCallback result, NoticeCallback notice,
                 TextCallback text) override;
    void DapiRegister(const std::string& app) override;
    void DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                         std::string& second) override;
    void DapiGetAllText(const std::string& app) override;
    void DapiUnregister(const std::string& app) override;
    void KillDDE() override;
    std::string OwnAvatarName() const override;
    std::size_t LinesWaiting() const override;
    bool Connected() const override;
    std::string WorldName() const override;
    AnswerWay HowPlayersAnswer() const override;
    bool CarryUtf8(bool on) override;
    void ReadPlayersIn(LegacyCodePage page) override;
    void RoundOpened(int number) override;
    void RoundClosed() override;

private:
    WorldClient* current_;
    std::string app_;
    bool initialised_ = false;
    bool registered_ = false;
    bool utf8_ = false;
    LegacyCodePage playersPage_ = LegacyCodePage::Windows1252;
    int openRound_ = 0;  // the round open for answers, 0 when none
    ResultCallback result_;
    NoticeCallback notice_;
    TextCallback text_;
};

}  // namespace lexitile
