// The host's house lists kept current: see HouseVerdictsKept.h.
#include "core/game/HouseVerdictsKept.h"

#include "core/possible/PossibleWords.h"
#include "core/possible/Richness.h"
#include "core/text/CardText.h"

namespace lexitile {

namespace {
const char* const kTitle = CARD_TEXT("Card", "House lists");
}  // namespace

void KeepHouseVerdicts(Card& card, Ports& ports) {
    if (ReadHouseLists(card, ports) && ports.possible)
        ports.possible->setHouse(card.house);
}

void KeepHouseVerdicts(Card& card, Ports& ports, std::string& problems) {
    if (ReadHouseLists(card, problems) && ports.possible)
        ports.possible->setHouse(card.house);
}

bool ChangeHouseVerdict(Card& card, Ports& ports, std::string_view word, HouseChoice choice) {
    const std::string error = SaveHouseVerdict(card, word, choice);
    if (ports.possible) {
        ports.possible->setHouse(card.house);
        // The grid shown holds more or fewer words now; a running round's stays hidden.
        if (card.RoundInProgress != 1)
            ShowRichness(card, ports);
    }
    if (!error.empty()) {
        ports.dialogs.information(error, kTitle);
        return false;
    }
    return true;
}

}  // namespace lexitile
