#pragma once

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/shell/Ports.h"
#include "core/worldlink/WorldClient.h"

namespace lexitile::bench {

// Real monotonic time, but waits cost nothing: the benchmarks measure the work, not the
// program's fixed pauses.
class NoWaitClock : public Clock {
public:
    double timeOfDay() override { return 43200; }
    double monotonic() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                   .count() +
               skipped_;
    }
    double utcNow() override { return 1714593600 + monotonic(); }
    void sleepFor(double seconds) override { skipped_ += seconds; }

private:
    double skipped_ = 0;
};

class SilentDialogs : public Dialogs {
public:
    void information(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

class FixedRandom : public Random {
public:
    void seed(double) override {}
    double next() override { return 0.5; }
};

class NoEvents : public EventPump {
public:
    void runPending(double) override {}
    void repaint() override {}
};

// A world whose chat window holds a fixed text, delivered as a client delivers it; what the
// host says is taken and dropped.
class TranscriptWorld : public WorldClient {
public:
    explicit TranscriptWorld(std::string bytes = {}) : transcript(std::move(bytes)) {}
    void InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                 TextCallback text) override {
        result_ = std::move(result);
        text_ = std::move(text);
    }
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string&, std::int16_t, std::string&, std::string&) override {
        if (result_)
            result_("0");
    }
    void DapiGetAllText(const std::string&) override {
        if (text_)
            text_(transcript);
    }
    void DapiUnregister(const std::string&) override {}
    void KillDDE() override {}

    std::string transcript;  // Windows-1252, CR LF line ends

private:
    ResultCallback result_;
    TextCallback text_;
};

// A fresh folder of its own for one benchmark's files.
inline std::filesystem::path MakeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lexitile-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

struct BenchPorts {
    SilentDialogs dialogs;
    NoWaitClock clock;
    FixedRandom random;
    NoEvents pump;
    Ports ports{dialogs, clock, random, pump};
};

}  // namespace lexitile::bench
