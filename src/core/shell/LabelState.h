#pragma once

// What a label of the card shows.

#include <string>

namespace lexitile {

struct LabelState {
    std::string caption;
    bool visible = true;
};

}  // namespace lexitile
