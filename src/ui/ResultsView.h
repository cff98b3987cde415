#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "core/shell/Card.h"
#include "ui/RoundWordsTab.h"

class CardControls;
class CardDispatcher;
class QMenu;
class QWidget;
class ResultsWindow;

// The card's part for the results kept beyond the run: the menu items (the results window,
// the page to share, a new season, "Season leaders") and the results window, which it
// refreshes whenever the card has kept (or corrected) a round; the window's round words act
// on the card through it: a word's verdict from now on, and correcting a round.
class ResultsView : public QObject {
public:
    ResultsView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                QWidget* window);

    void addFileItems(QMenu* file);
    void addShowItems(QMenu* show);
    void addOptionItems(QMenu* options);
    // Refreshes the open results window after a round was kept.
    void sync();

    // The results window while it is open.
    ResultsWindow* window() const;
    // File > "Results...".
    void openWindow();
    // Called with each results window as it is made (the community's tab joins it there).
    void onWindowMade(std::function<void(ResultsWindow*)> made) { windowMade_ = std::move(made); }

private:
    void savePage();
    RoundWordsTab::Actions roundWordsActions();

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QWidget* card_window_;
    QPointer<ResultsWindow> results_;
    std::uint64_t shownRounds_ = 0;
    std::uint64_t shownBanned_ = 0;  // the ban list's revision the window shows
    std::function<void(ResultsWindow*)> windowMade_;
};
