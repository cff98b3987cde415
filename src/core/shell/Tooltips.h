#pragma once

#include "core/shell/Card.h"

namespace lexitile {

void SetTooltips(Card& card);
void ClearTooltips(Card& card);
void ShowttClick(Card& card);
void HidettClick(Card& card);
// Toggles "Stay on Top"; the window applies card.ontop to itself.
void OntopClick(Card& card);

}  // namespace lexitile
