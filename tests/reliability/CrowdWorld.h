#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/worldlink/WorldClient.h"

namespace lexitile::test {

// A chat world full of strangers, driven by the test: every line of its transcript is bytes
// exactly as the test wrote them (Windows-1252 as the world speaks it, or any bytes at all),
// the host's speech is echoed into it as "Host: text", and it keeps as many lines as a
// chat window would.
class CrowdWorld : public WorldClient {
public:
    explicit CrowdWorld(std::size_t maxLines = 1000) : maxLines_(maxLines) {}

    void InitDDE(const std::string& app, ResultCallback result, NoticeCallback notice,
                 TextCallback text) override;
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                         std::string& second) override;
    void DapiGetAllText(const std::string& app) override;
    void DapiUnregister(const std::string&) override {}
    void KillDDE() override;

    // A private message to the host, as the client shows it: "ESP from name: text".
    void esp(const std::string& name, const std::string& text);
    // Any line at all.
    void line(std::string bytes);

    // What the host said since the last call, as bytes.
    std::vector<std::string> hostSaid();
    std::size_t getAllTextCalls() const { return getAllTextCalls_; }

private:
    std::size_t maxLines_;
    std::deque<std::string> lines_;
    std::vector<std::string> said_;
    std::size_t getAllTextCalls_ = 0;
    ResultCallback result_;
    TextCallback text_;
};

}  // namespace lexitile::test
