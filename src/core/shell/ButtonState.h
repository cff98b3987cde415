#pragma once

// What a button of the card shows.

#include <string>

namespace lexitile {

struct ButtonState {
    std::string caption;
    bool enabled = true;
};

}  // namespace lexitile
