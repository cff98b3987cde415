#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "core/rules/Languages.h"
#include "engines/PracticePlayers.h"

namespace lexitile {
class PracticeWorld;
}

// Puts the practice players into the practice world: they read every new transcript line,
// and while they follow a round a quarter-second timer sends the host the ESPs that are due.
class PracticePlayersDriver : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 250;

    // count players (0 turns them off), their words from the word list file. The world has
    // one line callback: the driver chains onto the one set before it, so build it after the
    // window that shows the transcript.
    PracticePlayersDriver(
        lexitile::PracticeWorld& world, int count,
        const std::filesystem::path& wordList = lexitile::PracticePlayers::kWordListPath,
        QObject* parent = nullptr);
    // The same, with the words of a language's system word list, on its tiles.
    PracticePlayersDriver(lexitile::PracticeWorld& world, int count,
                          const lexitile::Language& language, QObject* parent = nullptr);
    ~PracticePlayersDriver() override;

    // False when players were asked for but the word list could not be read.
    bool available() const { return !unavailable_; }
    // What the window shows about the players: empty, or why they cannot play.
    QString status() const;
    int playerCount() const;

    // The players follow the host's house lists (the card's, which outlive them).
    void followHouse(const lexitile::HouseVerdicts* house) {
        if (players_)
            players_->followHouse(house);
    }

    // One new transcript line, UTF-8.
    void lineAdded(const std::string& line);
    // Sends what is due now; the timer calls it.
    void tick();

private:
    PracticePlayersDriver(lexitile::PracticeWorld& world, int count,
                          const std::filesystem::path& wordList, const lexitile::Language& language,
                          QObject* parent);

    double now() const;

    lexitile::PracticeWorld& world_;
    std::unique_ptr<lexitile::PracticePlayers> players_;
    std::filesystem::path wordList_;
    bool unavailable_ = false;
    QTimer timer_;
    QElapsedTimer clock_;
};
