/*
 * Stands in for the chat world: InitDDE keeps the result and text callbacks, mode-0 speech is
 * recorded and echoed into the transcript, DapiGetAllText hands back the transcript, and KillDDE
 * drops both callbacks.
 */
#include "CrowdWorld.h"

#include <utility>

namespace lexitile::test {

void CrowdWorld::InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                         TextCallback text) {
    result_ = std::move(result);
    text_ = std::move(text);
}

void CrowdWorld::DapiCommunicate(const std::string&, std::int16_t mode, std::string&,
                                 std::string& second) {
    if (mode == 0) {
        said_.push_back(second);
        line("Host: " + second);
    }
    // Every call, spoken or not, is answered with result "0" while a callback is held.
    if (result_)
        result_("0");
}

void CrowdWorld::DapiGetAllText(const std::string&) {
    ++getAllTextCalls_;
    if (!text_)
        return;
    std::string all;
    for (const std::string& l : lines_) {
        all += l;
        all += "\r\n";
    }
    text_(all);
}

void CrowdWorld::KillDDE() {
    result_ = nullptr;
    text_ = nullptr;
}

void CrowdWorld::esp(const std::string& name, const std::string& text) {
    line("ESP from " + name + ": " + text);
}

void CrowdWorld::line(std::string bytes) {
    lines_.push_back(std::move(bytes));
    // Oldest lines drop first: with maxLines_ of 2, lines a, b, c leave b and c.
    while (lines_.size() > maxLines_)
        lines_.pop_front();
}

std::vector<std::string> CrowdWorld::hostSaid() {
    return std::exchange(said_, {});
}

}  // namespace lexitile::test
