#pragma once

#include "HalfRandom.h"
#include "IdlePump.h"
#include "RecordingWorld.h"
#include "SteadyDialogs.h"
#include "StillClock.h"
#include "core/shell/Ports.h"

namespace lexitile::fuzz {

// Deterministic ports for one run; the world is attached only where a target speaks to it.
struct FuzzPorts {
    SteadyDialogs dialogs;
    StillClock clock;
    HalfRandom random;
    IdlePump pump{clock};
    RecordingWorld world;
    Ports ports{dialogs, clock, random, pump, nullptr, nullptr};
};

}  // namespace lexitile::fuzz
