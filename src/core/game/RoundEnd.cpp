// The end of a round: see RoundEnd.h.
#include "core/game/RoundEnd.h"

#include <string>

#include "core/game/HouseVerdictsKept.h"
#include "core/possible/WhatWasPossible.h"
#include "core/results/KeepRound.h"
#include "core/rounds/CheckAnswers.h"
#include "core/rounds/Countdown.h"

namespace lexitile {

void MyTimerTick(Card& card, Ports& ports) {
    if (!CountdownTick(card, ports))
        return;
    CloseRound(card, ports);
    CheckAnswers(card, ports);
    card.RoundInProgress = -1;
    // Once the scores are out: a slow or failing disk must not hold up the announcement.
    KeepRound(card, ports);
}

void CheckAnswers(Card& card, Ports& ports) {
    // A house list edited by hand during the round judges this round's answers; what was wrong
    // with it is told once the scores are out, so no box holds them up.
    std::string houseProblems;
    KeepHouseVerdicts(card, ports, houseProblems);
    const bool scored = ScoreAnswers(card, ports);
    if (scored)
        AfterScores(card, ports);
    if (!houseProblems.empty())
        ports.dialogs.information(houseProblems, "House lists");
    ReadyForNextWord(card, ports, scored);
}

}  // namespace lexitile
