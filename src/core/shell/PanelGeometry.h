#pragma once

// Where an overlay panel or one of its controls stands, in twips (1/1440 inch): the card's
// geometry is kept in them.

namespace lexitile {

struct PanelGeometry {
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A hidden panel of its design size; it is laid over the whole card when shown.
inline PanelGeometry DesignSize(int width, int height) {
    PanelGeometry g;
    g.width = width;
    g.height = height;
    return g;
}

}  // namespace lexitile
