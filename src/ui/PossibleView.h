#pragma once

#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;

// The card's part for what a grid holds: the chosen word's richness in the status bar's
// second field, Random Word's kind under Options, and What was possible under Show.
class PossibleView {
public:
    PossibleView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls);

    // The richness goes beside the status text, in the room that text leaves.
    void addStatusField(QStatusBar* bar, const QLabel* status);
    void addRandomItems(QMenu* options);
    void addShowItems(QMenu* show);
    // Shows the richness, and looks again for it while the candidate words are being read.
    void sync();

private:
    void poll();

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QStatusBar* bar_ = nullptr;
    const QLabel* status_ = nullptr;
    QLabel* field_ = nullptr;
    QTimer* poll_ = nullptr;
};
