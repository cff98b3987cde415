#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Fills the shared tables once per run and loads the ban list.
void BuildTables(Card& card, Ports& ports);

}  // namespace lexitile
