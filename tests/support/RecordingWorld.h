#pragma once

#include <string>
#include <vector>

#include "core/worldlink/WorldClient.h"

namespace lexitile::test {

// A world that accepts every text (result "0"), keeps what the host said, and hands out a
// transcript the target sets. Texts are Windows-1252 bytes, as the interface carries them.
class RecordingWorld : public WorldClient {
public:
    RecordingWorld() = default;
    explicit RecordingWorld(std::string bytes) : transcript(std::move(bytes)) {}
    void InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                 TextCallback text) override {
        result_ = std::move(result);
        text_ = std::move(text);
    }
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string&, std::int16_t, std::string&,
                         std::string& second) override {
        said.push_back(second);
        if (result_)
            result_("0");
    }
    void DapiGetAllText(const std::string&) override {
        if (text_)
            text_(transcript);
    }
    void DapiUnregister(const std::string&) override {}
    void KillDDE() override {}

    std::vector<std::string> said;
    std::string transcript;

private:
    ResultCallback result_;
    TextCallback text_;
};

}  // namespace lexitile::test
