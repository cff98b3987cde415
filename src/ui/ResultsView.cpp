// The card's part for the results kept beyond the run: see ResultsView.h.
#include "ui/ResultsView.h"

#include <QFileDialog>
#include <QMenu>

#include "core/game/HouseVerdictsKept.h"
#include "core/game/RoundCorrection.h"
#include "core/results/ResultsPage.h"
#include "core/results/SeasonCommands.h"
#include "core/text/CardText.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardTexts.h"
#include "ui/ResultsWindow.h"
#include "ui/RoundWordsTab.h"
#include "ui/WindowPlaces.h"

namespace {
const char* const kSaveTitle = CARD_TEXT("Card", "Save results page");
const char* const kPageFilter = CARD_TEXT("Card", "Web page (*.html)");
// The save box first offers this name in the card's working folder; the user may pick any other.
const char* const kDefaultPage = "lexitile-results.html";
const char* const kNoResultsTitle = CARD_TEXT("Card", "Oops");
const char* const kNoResults =
    CARD_TEXT("Card", "The results could not be opened; there is nothing to show.");
const char* const kSaved = CARD_TEXT("Card", "Results page saved");
}  // namespace

ResultsView::ResultsView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                         QWidget* window)
    : card_(card), dispatcher_(dispatcher), controls_(controls), card_window_(window) {}

ResultsWindow* ResultsView::window() const {
    // The window deletes itself on close and the QPointer then reads null, so this is null
    // whenever no window is open.
    return results_.data();
}

void ResultsView::addFileItems(QMenu* file) {
    controls_.item(file, "results", CARD_TEXT("Card", "Results..."), [this] { openWindow(); });
    controls_.item(file, "resultspage", CARD_TEXT("Card", "Save results page..."),
                   [this] { savePage(); });
}

void ResultsView::addShowItems(QMenu* show) {
    controls_.item(show, "seasonleaders", CARD_TEXT("Card", "Season leaders"),
                   dispatcher_.runs(&lexitile::SeasonLeadersClick));
}

void ResultsView::addOptionItems(QMenu* options) {
    controls_.item(options, "newseason", CARD_TEXT("Card", "New season..."),
                   dispatcher_.runs(&lexitile::NewSeasonClick));
}

void ResultsView::openWindow() {
    lexitile::ResultsStore* store = dispatcher_.ports().results;
    // With no store, or one that cannot be read, a box says so and no window is made or refreshed.
    if (!store || !store->available()) {
        dispatcher_.run(
            [&] { dispatcher_.ports().dialogs.information(kNoResults, kNoResultsTitle); });
        return;
    }
    // A window of its own, not a box: the rounds go on while it is open.
    if (!results_) {
        // Made at most once while open: the QPointer clears when WA_DeleteOnClose frees it, and
        // the next call makes a new window.
        results_ = new ResultsWindow(*store, card_.Banned, card_window_);
        results_->setAttribute(Qt::WA_DeleteOnClose);
        results_->addRoundWords(new RoundWordsTab(*store, card_.house, roundWordsActions()));
        WindowPlaces::place(results_, card_window_, QString::fromStdString(card_.settingsDir));
        // The new window already shows what is kept now, so sync refreshes it only after a later
        // round or a change to the ban list.
        shownRounds_ = card_.roundsKept;
        shownBanned_ = card_.Banned.revision();
        // The callback sees each new window once, before it is first shown.
        if (windowMade_)
            windowMade_(results_);
    } else {
        // Already open: read again from the store rather than rebuilt, then brought forward.
        results_->refresh();
    }
    results_->show();
    results_->raise();
    results_->activateWindow();
}

RoundWordsTab::Actions ResultsView::roundWordsActions() {
    RoundWordsTab::Actions actions;
    // The verdict is changed in the core through the dispatcher, as a menu click would be.
    actions.choose = [this](const std::string& word, lexitile::HouseChoice choice) {
        dispatcher_.run(
            [&] { lexitile::ChangeHouseVerdict(card_, dispatcher_.ports(), word, choice); });
    };
    // Said in the chat beside a round, so held as Rules is while a round's start or end waits
    // for the world.
    actions.correct = [this](const lexitile::RoundRecord& round, bool sayInChat) {
        // The round is set on the card first, then the core's click handler runs through the
        // dispatcher's speaks.
        card_.correction = {round.id, round.startedUtc, round.number, sayInChat};
        dispatcher_.speaks (&lexitile::CorrectRoundClick)();
    };
    return actions;
}

void ResultsView::sync() {
    // A ban leaves the player out of every board at once, as a new round shows at once.
    if (results_ && (shownRounds_ != card_.roundsKept || shownBanned_ != card_.Banned.revision())) {
        shownRounds_ = card_.roundsKept;
        shownBanned_ = card_.Banned.revision();
        results_->refresh();
    }
}

void ResultsView::savePage() {
    lexitile::ResultsStore* store = dispatcher_.ports().results;
    if (!store || !store->available()) {
        dispatcher_.run(
            [&] { dispatcher_.ports().dialogs.information(kNoResults, kNoResultsTitle); });
        return;
    }
    // Save the page where the user chooses; a cancelled save box gives an empty name, and then
    // nothing is written.
    const QString start = QString::fromStdString((card_.workingDir / kDefaultPage).string());
    const QString chosen = QFileDialog::getSaveFileName(card_window_, CardText(kSaveTitle), start,
                                                        CardText(kPageFilter));
    if (chosen.isEmpty())
        return;
    dispatcher_.run([&] {
        // A failure text from SaveResultsPage is shown in a box; with none, the status line says
        // the page was saved.
        const auto failure =
            lexitile::SaveResultsPage(*store, chosen.toStdString(), std::nullopt, card_.Banned,
                                      store->communityPage(), &card_.house.neverSay);
        if (failure)
            dispatcher_.ports().dialogs.information(*failure, kNoResultsTitle);
        else
            card_.statusText = kSaved;
    });
}
