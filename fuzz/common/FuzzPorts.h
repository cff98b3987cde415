#pragma once

#include "core/shell/Ports.h"
#include "support/HalfRandom.h"
#include "support/IdlePump.h"
#include "support/RecordingWorld.h"
#include "support/SteadyDialogs.h"
#include "support/StillClock.h"

namespace lexitile::fuzz {

// Deterministic ports for one run; the world is attached only where a target speaks to it.
struct FuzzPorts {
    using SteadyDialogs = test::SteadyDialogs;
    using StillClock = test::StillClock;
    using HalfRandom = test::HalfRandom;
    using IdlePump = test::IdlePump;
    using RecordingWorld = test::RecordingWorld;

    SteadyDialogs dialogs;
    StillClock clock;
    HalfRandom random;
    IdlePump pump{clock};
    RecordingWorld world;
    Ports ports{dialogs, clock, random, pump, nullptr, nullptr};
};

}  // namespace lexitile::fuzz
