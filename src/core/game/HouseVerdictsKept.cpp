// The host's house lists kept current: see HouseVerdictsKept.h.
#include "core/game/HouseVerdictsKept.h"

#include "core/possible/PossibleWords.h"
#include "core/wordlists/HouseLists.h"

namespace lexitile {

void KeepHouseVerdicts(Card& card, Ports& ports) {
    if (ReadHouseLists(card, ports) && ports.possible)
        ports.possible->setHouse(card.house);
}

}  // namespace lexitile
