#pragma once

#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QAction;
class QLineEdit;
class QListView;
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
    // Moves the keyboard focus to the word to add when the card asks for it, and names the
    // language's own spell checker in the Spell menu.
    void sync();

private:
    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QLineEdit* wordToAdd_ = nullptr;
    QListView* words_ = nullptr;
    int shownFocusRequests_ = 0;
    QAction* sayFirst_ = nullptr;   // "Say 'Using American'" or the language's own
    QAction* saySecond_ = nullptr;  // "Say 'Using British'", in English only
    const lexitile::Language* shownLanguage_ = nullptr;
};
