/*
 * Runs a chat world held entirely in memory. Host speech arriving through DapiCommunicate and
 * player lines typed through speak or esp all pass through append into one bounded transcript;
 * onLine hears each new line, and DapiGetAllText hands the whole transcript back through the text
 * callback. InitDDE keeps the result and text callbacks until KillDDE drops them, and registering
 * does nothing. The utf8_ flag, set by CarryUtf8, decides how link texts are converted to and from
 * the UTF-8 transcript.
 */
#include "engines/PracticeWorld.h"

#include "core/text/CodePage.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

void PracticeWorld::InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                            TextCallback text) {
    result_ = std::move(result);
    text_ = std::move(text);
}

void PracticeWorld::DapiRegister(const std::string&) {}

void PracticeWorld::DapiCommunicate(const std::string&, std::int16_t mode, std::string&,
                                    std::string& second) {
    // Only mode 0 posts a line, but every mode still gets the "0" result, so the caller is always
    // answered.
    if (mode == 0)
        append(hostName_ + ": " + OneLine(FromLinkText(second, utf8_)));
    if (result_)
        result_("0");
}

void PracticeWorld::DapiGetAllText(const std::string&) {
    if (!text_)
        return;
    std::string all;
    for (const auto& line : lines_) {
        // Every line, the last included, ends in CRLF: two lines "a" and "b" give "a\r\nb\r\n".
        all += line;
        all += "\r\n";
    }
    text_(ToLinkText(all, utf8_));
}

void PracticeWorld::DapiUnregister(const std::string&) {}

void PracticeWorld::KillDDE() {
    result_ = nullptr;
    text_ = nullptr;
}

std::string PracticeWorld::OwnAvatarName() const {
    return ToLinkText(hostName_, utf8_);
}

bool PracticeWorld::CarryUtf8(bool on) {
    utf8_ = on;
    return true;
}

std::string PracticeWorld::WorldName() const {
    return "practice";
}

std::string PracticeWorld::nameProblem(const std::string& name) {
    if (Trim(name).empty())
        return "A name is needed.";
    // A colon would end the name early in "Name: text", and a line break would let the name start
    // a transcript line of its own.
    if (name.find_first_of(":\r\n") != std::string::npos) {
        return "A name cannot hold a colon or a line break.";
    }
    return {};
}

bool PracticeWorld::setHostName(const std::string& name) {
    if (!nameProblem(name).empty())
        return false;
    // Kept trimmed, so "  Ann " is stored as "Ann"; the check above ran on the untrimmed text.
    hostName_ = Trim(name);
    return true;
}

std::string PracticeWorld::speak(const std::string& name, const std::string& text) {
    std::string problem = nameProblem(name);
    if (problem.empty())
        append(Trim(name) + ": " + OneLine(text));
    return problem;
}

std::string PracticeWorld::esp(const std::string& name, const std::string& text) {
    std::string problem = nameProblem(name);
    if (problem.empty())
        append("ESP from " + Trim(name) + ": " + OneLine(text));
    return problem;
}

void PracticeWorld::append(std::string line) {
    lines_.push_back(std::move(line));
    // Holds the transcript to kMaxLines: the 2001st line pushes out the oldest and leaves 2000, so
    // onLine still gets the new line.
    if (lines_.size() > kMaxLines)
        lines_.pop_front();
    if (onLine)
        onLine(lines_.back());
}

}  // namespace lexitile
