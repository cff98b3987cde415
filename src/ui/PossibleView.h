#pragma once

#include <QString>
#include <memory>

#include "core/possible/ListRating.h"
#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QLabel;
class QMenu;
class QProgressDialog;
class QStatusBar;
class QTimer;

// The card's part for what a grid holds: the chosen word's richness in the status bar's
// second field, Random Word's kind under Options, What was possible under Show, and the rating
// of the word list under Spell, which runs in slices beside the card with a progress box.
class PossibleView {
public:
    PossibleView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls);

    // The richness goes beside the status text, which gives way to it as far as it must.
    void addStatusField(QStatusBar* bar, QLabel* status);
    void addRandomItems(QMenu* options);
    void addShowItems(QMenu* show);
    void addRateItem(QMenu* spell);
    // Shows the richness, and looks again for it while the candidate words are being read.
    void sync();

private:
    void showStatus(const QString& whole, const QString& shown);
    void poll();
    void rate();
    void rateSlice();
    void stopRating();

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QStatusBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* field_ = nullptr;
    QTimer* poll_ = nullptr;
    std::unique_ptr<lexitile::ListRating> rating_;
    QProgressDialog* progress_ = nullptr;
    QTimer* slices_ = nullptr;
};
