#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/worldlink/WorldClient.h"

namespace lexitile {

// A chat world inside the program, for practice with no network: the host speaks through
// the card, and whoever sits at the keyboard types as any player. It keeps a transcript as
// a chat client's window does.
class PracticeWorld : public WorldClient {
public:
    static constexpr std::size_t kMaxLines = 2000;

    void InitDDE(const std::string& app, ResultCallback result, NoticeCallback notice,
                 TextCallback text) override;
    void DapiRegister(const std::string& app) override;
    void DapiCommunicate(const std::string& app, std::int16_t mode, std::string& first,
                         std::string& second) override;
    void DapiGetAllText(const std::string& app) override;
    void DapiUnregister(const std::string& app) override;
    void KillDDE() override;
    std::string OwnAvatarName() const override;
    std::string WorldName() const override;
    bool CarryUtf8(bool on) override;

    // The host avatar's name; refused (false) when empty or holding a colon or line break.
    bool setHostName(const std::string& name);
    const std::string& hostName() const { return hostName_; }

    // A player speaks in public ("Name: text") or sends the host an ESP ("ESP from Name:
    // text"). Returns an empty text, or why the name was refused. Line breaks in the text
    // become blanks: no player can start a line of their own.
    std::string speak(const std::string& name, const std::string& text);
    std::string esp(const std::string& name, const std::string& text);

    // The transcript, UTF-8, oldest line first.
    const std::deque<std::string>& lines() const { return lines_; }
    // Called with each new line, UTF-8.
    std::function<void(const std::string& line)> onLine;

    static std::string nameProblem(const std::string& name);

private:
    void append(std::string line);

    std::deque<std::string> lines_;
    std::string hostName_ = "Host";
    bool utf8_ = false;  // the card's texts are UTF-8, not Windows-1252
    ResultCallback result_;
    TextCallback text_;
};

}  // namespace lexitile
