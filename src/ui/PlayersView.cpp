// The card's part for the players: see PlayersView.h.
#include "ui/PlayersView.h"

#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "core/players/BanList.h"
#include "core/players/BanPanel.h"
#include "core/players/Roster.h"
#include "core/players/SpotPrize.h"
#include "core/text/CardText.h"
#include "core/worldlink/CorvanePage.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardLook.h"
#include "ui/CardTexts.h"
#include "ui/FittingDelegate.h"

using cardlook::caption;
using cardlook::kSmall;

PlayersView::PlayersView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls,
                         QWidget* client)
    : card_(card), dispatcher_(dispatcher), controls_(controls) {
    panel_ = controls_.overlay(client, "AvyListPic", &card_.AvyListPic, 2955, 4455);
    label_ = caption(panel_, "MasterAvyLabel", CARD_TEXT("Card", "Master Avy List"),
                     {0, 60, 2955, 255}, kSmall);
    // A click on a name bans or un-bans it.
    roster_ = controls_.list(panel_, "MasterAvyList", &card_.MasterAvyList,
                             &lexitile::MasterAvyListClick);
    roster_->setAccessibleName(CardText("Master Avy List"));
    new FittingDelegate(roster_);
    cardlook::place(roster_, {60, 360, 1380, 3375});
    banned_ = controls_.list(panel_, "Banned", &card_.Banned, &lexitile::BannedClick);
    banned_->setAccessibleName(CardText(CARD_TEXT("Card", "Banned avatars")));
    new FittingDelegate(banned_);
    cardlook::place(banned_, {1515, 360, 1380, 3375});
    finished_ = controls_.button(panel_, "Command1", CARD_TEXT("Card", "Finished"),
                                 dispatcher_.runs(&lexitile::Command1Click));
    cardlook::place(finished_, {600, 3840, 1515, 315});

    panel_->installEventFilter(this);
    client->installEventFilter(this);
}

void PlayersView::addShowItems(QMenu* show) {
    controls_.item(show, "spotprize", CARD_TEXT("Card", "Spot Prize Result"),
                   dispatcher_.speaks(&lexitile::SpotprizeClick));
    controls_.item(show, "cvpage", CARD_TEXT("Card", "Corvane Page"),
                   dispatcher_.runs(&lexitile::CvpageClick));
}

void PlayersView::addAvatarItems(QMenu* avatars) {
    // Both items may come while the panel is already shown in the other mode: no show event
    // then, so its controls are placed here.
    const auto openPanel = [this](void (*mode)(lexitile::Card&)) {
        return [this, open = dispatcher_.runs(mode)] {
            open();
            apply();
        };
    };
    controls_.item(avatars, "ban", CARD_TEXT("Card", "Ban Player [ingnore]"),
                   openPanel(&lexitile::BanClick));
    controls_.item(avatars, "unban", CARD_TEXT("Card", "Un-Ban Player"),
                   openPanel(&lexitile::UnbanClick));
    controls_.item(avatars, "showbanned", CARD_TEXT("Card", "Show Banned Avatars"),
                   dispatcher_.runs(&lexitile::ShowbannedClick));
    controls_.item(avatars, "ClearBanned", CARD_TEXT("Card", "Clear Banned List"),
                   dispatcher_.runs(&lexitile::ClearBannedClick));
    controls_.item(avatars, "showplayers", CARD_TEXT("Card", "Show All Players"),
                   dispatcher_.runs(&lexitile::ShowplayersClick));
}

void PlayersView::apply() {
    if (!card_.AvyListPicLaidOut)
        return;
    const QString caption = QString::fromStdString(card_.MasterAvyLabelCaption);
    if (label_->text() != caption)
        label_->setText(caption);
    // The card's outer size includes the title, menu and status bars, which the panel does
    // not cover: what would fall below the card's client area is lifted into it, the lists
    // giving up the room, so that CARD_TEXT("Card", "Finished") can always be reached.
    const int room = panel_->parentWidget()->height() - panel_->y();
    const int below =
        cardlook::pixels(panel_, card_.Command1Place.top + card_.Command1Place.height) - room;
    const int lift = std::max(0, below);
    place(label_, card_.MasterAvyLabelPlace, 0, 0);
    place(roster_, card_.MasterAvyListPlace, 0, lift);
    place(banned_, card_.BannedPlace, 0, lift);
    place(finished_, card_.Command1Place, lift, 0);
}

bool PlayersView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_) {
        if (event->type() == QEvent::Show)
            apply();
        if (event->type() == QEvent::MouseButtonPress)
            pressedOnBackground_ = onBackground(event);
        if (event->type() == QEvent::MouseButtonRelease && pressedOnBackground_ &&
            onBackground(event)) {
            pressedOnBackground_ = false;
            dispatcher_.run([this] { lexitile::AvyListPicClick(card_); });
            return true;
        }
    } else if (event->type() == QEvent::Resize && panel_->isVisible()) {
        apply();
    }
    return QObject::eventFilter(watched, event);
}

void PlayersView::place(QWidget* control, const lexitile::PanelGeometry& at, int up, int shorter) {
    const QRect rect = cardlook::rect(control, {at.left, at.top, at.width, at.height});
    const QRect wanted(rect.left(), rect.top() - up, rect.width(),
                       std::max(0, rect.height() - shorter));
    if (control->geometry() != wanted)
        control->setGeometry(wanted);
    if (control->isHidden() == at.visible)
        control->setVisible(at.visible);
}

// A press or release of the left button on the panel itself, not on one of its controls (a
// label passes its clicks on to the panel, but is no background).
bool PlayersView::onBackground(QEvent* event) const {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    return mouse->button() == Qt::LeftButton && panel_->rect().contains(at) && !panel_->childAt(at);
}
