#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "CrowdWorld.h"
#include "core/shell/Card.h"
#include "engines/NuspellEngine.h"
#include "engines/results/SqliteResultsStore.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

namespace lexitile::test {

// A card started in a folder of its own, in a CrowdWorld, with the real spell checker and a
// clock the driver moves: rounds are played through the core exactly as the window plays
// them, a timer tick a second.
class GameDriver {
public:
    explicit GameDriver(std::size_t worldLines = 1000);
    // Started in a folder that runs before it played in, as the host starts the program again.
    explicit GameDriver(std::filesystem::path workingDir, std::size_t worldLines = 1000);

    // The real American checker, loaded once for the whole run, as the program keeps it.
    static NuspellEngine& speller();

    // Opens the real results file of the working folder, as the program does when it starts,
    // and keeps each round in it from here on.
    void keepResults();
    // Chooses a word of WordList with its letters left in order on the grid, so the middle
    // tile is the word's fifth letter.
    void choose(const std::string& word);
    // Shows the chosen word and ticks once a second until the round has been scored;
    // act(second) runs before each tick, for the players to answer.
    void playRound(const std::function<void(int second)>& act);

private:
    std::optional<TempFolder> ownFolder_;

public:
    const std::filesystem::path folder;
    FakeWorld fakes;
    CrowdWorld world;
    Card card;
    std::optional<SqliteResultsStore> results;

private:
    void start();
};

}  // namespace lexitile::test
