#pragma once

// Options > Language: one item a language, ticked for the one played. A language whose
// dictionary or word list is not installed is greyed, its tooltip naming the Debian packages
// it needs. A language chosen for the first time has its word list made first, beside the
// card, with a progress box and Cancel; the card answers the host meanwhile. Its dictionary
// and words are loaded beside the card too (a box shows when that takes more than a moment),
// and the language changes once they are ready; one ready during a round waits for its end.

#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/rules/Languages.h"
#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QMenu;
class QProgressDialog;
class QWidget;

class LanguageMenu : public QObject {
    Q_OBJECT

public:
    LanguageMenu(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                 QWidget* window);
    ~LanguageMenu() override;

    void addItems(QMenu* options);
    // Makes the language's list again when the card asks ("Restore Default Word List").
    void sync();
    // The language of the last evening, when not English, read beside the card as a switch is,
    // rather than on the card's thread at its first use.
    void readAtStart();

    // Whether the language's dictionary and word list are on this machine.
    static bool Installed(const lexitile::Language& language);

private:
    void choose(const lexitile::Language& language);
    void makeList(const lexitile::Language& language);
    void listMade(const lexitile::Language* language, std::optional<std::vector<std::string>> list);
    // Loads the language's engines beside the card, then switches (with the list made, if any).
    void prepare(const lexitile::Language& language, std::optional<std::vector<std::string>> list);
    void prepared(const lexitile::Language* language, std::optional<std::vector<std::string>> list);
    // Switches now, or after the round when one runs.
    void switchTo(const lexitile::Language* language, std::optional<std::vector<std::string>> list);
    void stopMaking();

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QWidget* window_;
    QPointer<QProgressDialog> progress_;
    std::thread maker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    int remakesSeen_ = 0;
    // A language ready while a round ran, with the list made for it.
    const lexitile::Language* waiting_ = nullptr;
    std::optional<std::vector<std::string>> waitingList_;
};
