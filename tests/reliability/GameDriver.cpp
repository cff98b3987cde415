/*
 * Builds a started card for the reliability tests. Both constructors fix the folder and world,
 * then start() wires the fakes, points the card at that folder and runs StartUp. playRound then
 * alternates a clock step, the test's act and one timer tick.
 */
#include "GameDriver.h"

#include <utility>

#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/results/KeepRound.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/WordChoice.h"
#include "support/ChooseInOrder.h"
#include "support/Dictionaries.h"

namespace lexitile::test {

GameDriver::GameDriver(std::size_t worldLines)
    : ownFolder_(std::in_place), folder(ownFolder_->path()), world(worldLines) {
    start();
}

GameDriver::GameDriver(std::filesystem::path workingDir, std::size_t worldLines)
    : folder(std::move(workingDir)), world(worldLines) {
    start();
}

void GameDriver::start() {
    // The world and checker are set in the ports before StartUp is given them.
    fakes.ports.world = &world;
    fakes.ports.spell = &speller();
    card.workingDir = folder;
    card.settingsDir = folder.string() + "/";
    StartUp(card, fakes.ports);
    card.TimeLimitText = "1";
}

NuspellEngine& GameDriver::speller() {
    return test::AmericanDictionary();
}

void GameDriver::keepResults() {
    results.emplace(card.workingDir / SqliteResultsStore::kFileName, fakes.clock.utcNow());
    fakes.ports.results = &*results;
    ReportResultsProblems(fakes.ports);
}

void GameDriver::choose(const std::string& word) {
    test::ChooseInOrder(card, fakes.ports, fakes.random, word);
}

void GameDriver::playRound(const std::function<void(int second)>& act) {
    ShowWordClick(card, fakes.ports);
    // The 1000-second cap ends the loop even if RoundInProgress never leaves 1.
    for (int second = 1; card.RoundInProgress == 1 && second < 1000; ++second) {
        fakes.clock.advance(1.0);
        act(second);
        MyTimerTick(card, fakes.ports);
    }
}

}  // namespace lexitile::test
