#pragma once

// Chooses a word of the card's list as the host would, with its letters left in their order
// on the grid (each fake draw keeps its tile where it is), so a test knows the middle letter.

#include <string>

#include "core/game/ChoosingWords.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "support/FakePorts.h"

namespace lexitile::test {

// The draws of the next jumble that leave the nine letters in order.
inline void LettersInOrder(FakeRandom& random) {
    for (int i = 0; i < 9; ++i)
        random.values.push_back((i + 0.5) / 9);
}

inline void ChooseInOrder(Card& card, Ports& ports, FakeRandom& random, const std::string& word) {
    LettersInOrder(random);
    for (int i = 0; i < card.WordList.count(); ++i) {
        if (card.WordList.at(i) == word)
            card.WordList.setSelectedIndex(i);
    }
    WordListClick(card, ports);
}

}  // namespace lexitile::test
