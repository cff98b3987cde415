#pragma once

// A deliberately wrong include for the layer check's own test: the rules come before the
// rounds, so this must stop the build.
#include "core/rounds/CheckAnswers.h"
