#pragma once

#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QLineEdit;
class QMenu;
class QWidget;

// The card's part for the word list: the list panel (choosing, adding and deleting words),
// Restore Default and the Spell menu.
class WordListsView {
public:
    WordListsView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                  QWidget* client);

    void addRestoreItem(QMenu* wordLists);
    void addSpellItems(QMenu* spell);
    // Moves the keyboard focus to the word to add when the card asks for it.
    void sync();

private:
    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QLineEdit* wordToAdd_ = nullptr;
    int shownFocusRequests_ = 0;
};
