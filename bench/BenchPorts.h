#pragma once

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/shell/Ports.h"
#include "core/worldlink/WorldClient.h"
#include "support/HalfRandom.h"
#include "support/IdlePump.h"
#include "support/RecordingWorld.h"
#include "support/SteadyDialogs.h"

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

using TranscriptWorld = test::RecordingWorld;

// A fresh folder of its own for one benchmark's files.
inline std::filesystem::path MakeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lexitile-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

struct BenchPorts {
    test::SteadyDialogs dialogs{false};
    NoWaitClock clock;
    test::HalfRandom random;
    test::IdlePump pump{clock};
    Ports ports{dialogs, clock, random, pump};
};

}  // namespace lexitile::bench
