/*
 * Forwards every link call to the client now chosen, while recording what the card has set up: app
 * name, callbacks, whether the link is initialised and registered, the encoding, the players' code
 * page and the open round. switchTo uses that record to tear the old client down and replay the
 * same state onto the new one. Calls made before any switch are recorded too, so the first
 * client's setup carries over when a switch happens.
 */
#include "engines/SwitchableWorld.h"

namespace lexitile {

// Teardown runs unregister before kill on the old client; the new one gets encoding and code page
// before InitDDE and DapiRegister, so it is configured before its link starts. Choosing the client
// already current is a no-op rather than a teardown and rebuild.
void SwitchableWorld::switchTo(WorldClient& next) {
    if (&next == current_)
        return;
    if (registered_)
        current_->DapiUnregister(app_);
    if (initialised_)
        current_->KillDDE();
    current_ = &next;
    // The texts keep the encoding the card asked for; every client of ours carries both.
    current_->CarryUtf8(utf8_);
    current_->ReadPlayersIn(playersPage_);
    if (initialised_)
        current_->InitDDE(app_, result_, notice_, text_);
    if (registered_)
        current_->DapiRegister(app_);
    // A world chosen mid-round acknowledges answers to the round that runs.
    if (openRound_ > 0)
        current_->RoundOpened(openRound_);
}

void SwitchableWorld::InitDDE(const std::string& app, ResultCallback result, NoticeCallback notice,
                              TextCallback text) {
    app_ = app;
    result_ = std::move(result);
    notice_ = std::move(notice);
    text_ = std::move(text);
    // Set before forwarding, so a later switchTo knows to call InitDDE on the next client with
    // these same callbacks.
    initialised_ = true;
    current_->InitDDE(app_, result_, notice_, text_);
}

bool SwitchableWorld::CarryUtf8(bool on) {
    // utf8_ changes only when the current client accepts; after a refusal the remembered encoding
    // stays as it was, so a switch replays the last accepted one.
    if (!current_->CarryUtf8(on))
        return false;
    utf8_ = on;
    return true;
}

void SwitchableWorld::ReadPlayersIn(LegacyCodePage page) {
    playersPage_ = page;
    current_->ReadPlayersIn(page);
}

void SwitchableWorld::DapiRegister(const std::string& app) {
    registered_ = true;
    current_->DapiRegister(app);
}

void SwitchableWorld::DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                                      std::string& second) {
    current_->DapiCommunicate(app, mode, first, second);
}

void SwitchableWorld::DapiGetAllText(const std::string& app) {
    current_->DapiGetAllText(app);
}

void SwitchableWorld::DapiUnregister(const std::string& app) {
    registered_ = false;
    current_->DapiUnregister(app);
}

void SwitchableWorld::KillDDE() {
    // The callbacks are dropped along with the flag, so nothing kept here outlives the card's
    // link.
    initialised_ = false;
    result_ = nullptr;
    notice_ = nullptr;
    text_ = nullptr;
    current_->KillDDE();
}

std::string SwitchableWorld::OwnAvatarName() const {
    return current_->OwnAvatarName();
}

std::size_t SwitchableWorld::LinesWaiting() const {
    return current_->LinesWaiting();
}

bool SwitchableWorld::Connected() const {
    return current_->Connected();
}

std::string SwitchableWorld::WorldName() const {
    return current_->WorldName();
}

WorldClient::AnswerWay SwitchableWorld::HowPlayersAnswer() const {
    return current_->HowPlayersAnswer();
}

void SwitchableWorld::RoundOpened(int number) {
    // Kept so switchTo can announce the open round to a client chosen mid-round; RoundClosed
    // resets it to 0.
    openRound_ = number;
    current_->RoundOpened(number);
}

void SwitchableWorld::RoundClosed() {
    openRound_ = 0;
    current_->RoundClosed();
}

}  // namespace lexitile
