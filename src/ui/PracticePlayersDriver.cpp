#include "ui/PracticePlayersDriver.h"

#include <QPointer>
#include <fstream>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/text/CardText.h"
#include "engines/PracticeWorld.h"
#include "ui/CardTexts.h"

namespace {
const char* const kUnavailable =
    CARD_TEXT("Card", "The practice players are unavailable: the word list %1 could not be read.");
}  // namespace

namespace {
// English players play common words of the game, those SCOWL lists as words up to size 35,
// never an abbreviation or a name the round would refuse ("inc"). Read here, not the whole
// game dictionary: the players are made at start-up.
void keepCommonWords(std::vector<std::string>& words, const lexitile::Language& language) {
    if (language.scowlRegion.empty())
        return;
    std::unordered_set<std::string> common;
    for (const std::string& file : lexitile::ScowlFiles(language.scowlRegion, "words", 35)) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            common.insert(line);
    }
    // Without SCOWL the system list is played as it is.
    if (!common.empty())
        std::erase_if(words, [&](const std::string& word) { return !common.contains(word); });
}

std::filesystem::path wordListOf(const lexitile::Language& language) {
    if (language.isEnglish())
        return lexitile::PracticePlayers::kWordListPath;
    return std::filesystem::path(language.wordLists.front());
}
}  // namespace

PracticePlayersDriver::PracticePlayersDriver(lexitile::PracticeWorld& world, int count,
                                             const std::filesystem::path& wordList, QObject* parent)
    : PracticePlayersDriver(world, count, wordList, lexitile::UsEnglish(), parent) {}

PracticePlayersDriver::PracticePlayersDriver(lexitile::PracticeWorld& world, int count,
                                             const lexitile::Language& language, QObject* parent)
    : PracticePlayersDriver(world, count, wordListOf(language), language, parent) {}

PracticePlayersDriver::PracticePlayersDriver(lexitile::PracticeWorld& world, int count,
                                             const std::filesystem::path& wordList,
                                             const lexitile::Language& language, QObject* parent)
    : QObject(parent), world_(world), wordList_(wordList) {
    clock_.start();
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &PracticePlayersDriver::tick);
    if (count <= 0)
        return;
    auto words = lexitile::PracticePlayers::LoadWordList(
        wordList, language.tiles, !language.isEnglish(), language.latin1Lists);
    if (!words) {
        unavailable_ = true;
        return;
    }
    keepCommonWords(*words, language);
    if (words->empty()) {
        unavailable_ = true;
        return;
    }
    players_ = std::make_unique<lexitile::PracticePlayers>(count, std::move(*words),
                                                           std::random_device{}(), language.tiles);
    // The callback may outlive the driver; a guard keeps it from reaching a destroyed one.
    QPointer<PracticePlayersDriver> self(this);
    world_.onLine = [previous = std::move(world_.onLine), self](const std::string& line) {
        if (previous)
            previous(line);
        if (self)
            self->lineAdded(line);
    };
}

PracticePlayersDriver::~PracticePlayersDriver() = default;

QString PracticePlayersDriver::status() const {
    if (!unavailable_)
        return {};
    return CardText(kUnavailable).arg(QString::fromStdString(wordList_.string()));
}

int PracticePlayersDriver::playerCount() const {
    return players_ ? static_cast<int>(players_->players().size()) : 0;
}

double PracticePlayersDriver::now() const {
    return clock_.nsecsElapsed() / 1e9;
}

void PracticePlayersDriver::lineAdded(const std::string& line) {
    if (!players_)
        return;
    players_->onLine(line, world_.hostName(), now());
    // The timer runs only while the players follow a round.
    if (players_->inRound() && !timer_.isActive())
        timer_.start();
}

void PracticePlayersDriver::tick() {
    if (!players_)
        return;
    for (const auto& [name, text] : players_->tick(now()))
        world_.esp(name, text);
    if (!players_->inRound())
        timer_.stop();
}
