#pragma once

#include "core/shell/Card.h"

namespace lexitile {

// Menu Options > Avies > "Ban Player [ingnore]": the panel over the whole card, showing the
// roster to pick from.
void BanClick(Card& card);

// Menu Options > Avies > "Un-Ban Player": the panel over the whole card, showing the banned
// names.
void UnbanClick(Card& card);

// "Finished" on the panel.
void Command1Click(BanPanelState& panel);

// A click on the panel itself, beside its controls.
void AvyListPicClick(BanPanelState& panel);

}  // namespace lexitile
