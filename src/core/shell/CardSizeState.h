#pragma once

// The card's part for how large it is drawn: the size the host chose under Options, kept in
// lexitile-extras.ini. The card's own geometry stays in twips; only the drawing scales.

namespace lexitile {

enum class CardSize { Classic, Large, Larger };

struct CardSizeState {
    CardSize cardSize = CardSize::Classic;
    // The menu's check marks, one per size.
    bool sizeClassic = true;
    bool sizeLarge = false;
    bool sizeLarger = false;
};

// How many times the classic size a card size is drawn.
constexpr double CardSizeFactor(CardSize size) {
    switch (size) {
        case CardSize::Large:
            return 1.5;
        case CardSize::Larger:
            return 2.0;
        case CardSize::Classic:
            break;
    }
    return 1.0;
}

}  // namespace lexitile
