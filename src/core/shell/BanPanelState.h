#pragma once

// The card's part behind the ban panel (AvyListPic): the players ever seen, the banned ones,
// and where the panel's inner controls stand.

#include <string>

#include "core/shell/PanelGeometry.h"
#include "core/shell/WorkingList.h"

namespace lexitile {

struct BanPanelState {
    PanelGeometry AvyListPic = DesignSize(2955, 4455);
    WorkingList MasterAvyList{Order::Sorted};
    WorkingList Banned{Order::Sorted};

    // The panel's inner controls, in twips inside AvyListPic. They are placed when the panel
    // is first laid out over the card; until then the window keeps its own arrangement.
    bool AvyListPicLaidOut = false;
    std::string MasterAvyLabelCaption;
    PanelGeometry MasterAvyLabelPlace;
    PanelGeometry MasterAvyListPlace;
    PanelGeometry BannedPlace;
    PanelGeometry Command1Place;
};

}  // namespace lexitile
