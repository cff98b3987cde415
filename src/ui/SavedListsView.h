#pragma once

#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QLineEdit;
class QMenu;
class QWidget;

// The card's part for the saved word lists: the panel laid over the card to save, open or
// delete a list (filePict), and the menu items that show it in each mode.
class SavedListsView {
public:
    SavedListsView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                   QWidget* client);

    void addMenuItems(QMenu* wordLists);

private:
    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QLineEdit* name_ = nullptr;
};
