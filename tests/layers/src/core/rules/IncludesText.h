#pragma once

// A right include for the layer check's own test: the rules may use the text helpers.
#include "core/text/Trim.h"
