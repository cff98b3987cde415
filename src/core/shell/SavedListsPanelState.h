#pragma once

// The card's part behind the saved-lists panel (filePict): the word list files to open and
// the name to save under.

#include <string>

#include "core/shell/ButtonState.h"
#include "core/shell/PanelGeometry.h"
#include "core/shell/WorkingList.h"

namespace lexitile {

struct SavedListsPanelState {
    PanelGeometry filePict = DesignSize(3015, 4875);
    std::string fname;
    std::string fileext = ".nlw";
    ButtonState savewords{"Save"};
    WorkingList filelist{Order::Sorted};
};

}  // namespace lexitile
