#pragma once

#include <QObject>

#include "core/shell/Card.h"

class CardControls;
class CardDispatcher;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QWidget;

// The card's part for the players: the ban panel laid over the card (AvyListPic), the Avies
// menu and the Show menu's player items. The card places the panel; this places what lies in
// it as the card model says, whenever the panel is shown or its room changes and after the
// menu items that lay it out. A click on the panel's own background is reported too.
class PlayersView : public QObject {
public:
    PlayersView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                QWidget* client);

    void addShowItems(QMenu* show);
    void addAvatarItems(QMenu* avatars);
    // Places the panel's controls as the card model lays them out.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void place(QWidget* control, const lexitile::PanelGeometry& at, int up, int shorter);
    bool onBackground(QEvent* event) const;

    lexitile::Card& card_;
    CardDispatcher& dispatcher_;
    CardControls& controls_;
    QWidget* panel_;
    QLabel* label_;
    QListView* roster_;
    QListView* banned_;
    QPushButton* finished_;
    bool pressedOnBackground_ = false;
};
