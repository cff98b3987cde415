#pragma once

#include <QAction>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "support/FakePorts.h"
#include "ui/Lexitile.h"

// Window tests share one executable: each test file registers its test class.
int registerUiTest(QObject* (*make)());

namespace {

const char* const kSettingsFile = "corvanelexitile.ini";

// Records the core's boxes, and lets a test act while one is open.
class RecordingDialogs : public lexitile::test::FakeDialogs {
public:
    void information(const std::string& text, const std::string& title) override {
        FakeDialogs::information(text, title);
        if (whileOpen)
            whileOpen();
    }
    std::function<void()> whileOpen;
};

enum class Boxes { Recorded, Qt };

// What a test gives the card beyond its boxes, clock and random draws: the window is made
// with them, as the program makes it.
struct Outside {
    lexitile::WorldClient* world = nullptr;
    lexitile::SpellEngine* spell = nullptr;
    lexitile::PossibleWords* possible = nullptr;
    lexitile::ResultsStore* results = nullptr;
    lexitile::LanguageEngines* languages = nullptr;
};

// A card loaded in a window of its own, with its files in a temporary folder.
struct LoadedCard {
    explicit LoadedCard(Boxes boxes = Boxes::Recorded) : LoadedCard(Outside{}, boxes) {}
    explicit LoadedCard(Outside outside, Boxes boxes = Boxes::Recorded) {
        card.workingDir = folder.path().toStdString();
        card.settingsDir = folder.filePath("settings").toStdString() + "/";
        Lexitile::describeScreen(card);
        window = std::make_unique<Lexitile>(
            card, CardPorts{.clock = clock,
                            .random = random,
                            .dialogs = boxes == Boxes::Recorded ? &dialogs : nullptr,
                            .world = outside.world,
                            .spell = outside.spell,
                            .possible = outside.possible,
                            .results = outside.results,
                            .languages = outside.languages});
        window->load();
    }

    template <class T = QWidget>
    T* find(const QString& name) const {
        return window->findChild<T*>(name);
    }
    void trigger(const char* item) const { find<QAction>(item)->trigger(); }
    bool settingsSaved() const { return std::filesystem::exists(card.settingsDir + kSettingsFile); }

    QTemporaryDir folder;
    lexitile::Card card;
    RecordingDialogs dialogs;
    lexitile::test::FakeClock clock;
    lexitile::test::FakeRandom random;
    std::unique_ptr<Lexitile> window;
};

}  // namespace
