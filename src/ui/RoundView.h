#pragma once

#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QMenu;
class QWidget;

// The card's part for the round: the letters, the chosen word and Show Word, the time limit
// and countdown, the score boards, and the Show menu's round items.
class RoundView {
public:
    RoundView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls);

    // The card is built from the top down, which is its tab order; the list panel lies between.
    void buildWordPanels(QWidget* client);
    void buildTimeAndScorePanels(QWidget* client);
    void addShowItems(QMenu* show);

private:
    void buildLetterPanel(QWidget* client);
    void buildWordPanel(QWidget* client);
    void buildTimePanel(QWidget* client);
    void buildScorePanel(QWidget* client);

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
};
