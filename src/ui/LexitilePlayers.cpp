// The card's wiring for the players: ban panel, roster, spot prizes.
#include "ui/Lexitile.h"

#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <utility>

#include "core/players/BanList.h"
#include "core/players/BanPanel.h"
#include "core/players/Roster.h"
#include "core/players/SpotPrize.h"
#include "core/shell/CorvanePage.h"
#include "ui/Twips.h"

namespace {

// The ban panel's inner controls as the card model places them. The window places the panel;
// this places what lies in it, whenever the panel is shown or its room changes and after the
// handlers that lay it out. A click on the panel's own background is reported too.
class BanPanelView : public QObject {
public:
    BanPanelView(const lexitile::Card& card, QWidget* panel, std::function<void()> background)
        : QObject(panel),
          card_(card),
          panel_(panel),
          label_(panel->findChild<QLabel*>("MasterAvyLabel")),
          roster_(panel->findChild<QListView*>("MasterAvyList")),
          banned_(panel->findChild<QListView*>("Banned")),
          finished_(panel->findChild<QPushButton*>("Command1")),
          background_(std::move(background)) {
        panel_->installEventFilter(this);
        panel_->parentWidget()->installEventFilter(this);
    }

    void apply() {
        if (!card_.AvyListPicLaidOut)
            return;
        const QString caption = QString::fromStdString(card_.MasterAvyLabelCaption);
        if (label_->text() != caption)
            label_->setText(caption);
        // The card's outer size includes the title, menu and status bars, which the panel does
        // not cover: what would fall below the card's client area is lifted into it, the
        // lists giving up the room, so that "Finished" can always be reached.
        const int room = panel_->parentWidget()->height() - panel_->y();
        const int below =
            Twips::toPixels(card_.Command1Place.top + card_.Command1Place.height) - room;
        const int lift = std::max(0, below);
        place(label_, card_.MasterAvyLabelPlace, 0, 0);
        place(roster_, card_.MasterAvyListPlace, 0, lift);
        place(banned_, card_.BannedPlace, 0, lift);
        place(finished_, card_.Command1Place, lift, 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel_) {
            if (event->type() == QEvent::Show)
                apply();
            if (event->type() == QEvent::MouseButtonPress)
                pressedOnBackground_ = onBackground(event);
            if (event->type() == QEvent::MouseButtonRelease && pressedOnBackground_ &&
                onBackground(event)) {
                pressedOnBackground_ = false;
                background_();
                return true;
            }
        } else if (event->type() == QEvent::Resize && panel_->isVisible()) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void place(QWidget* control, const lexitile::PanelGeometry& at, int up, int shorter) {
        const QRect rect = Twips::rect(at.left, at.top, at.width, at.height);
        const QRect wanted(rect.left(), rect.top() - up, rect.width(),
                           std::max(0, rect.height() - shorter));
        if (control->geometry() != wanted)
            control->setGeometry(wanted);
        if (control->isHidden() == at.visible)
            control->setVisible(at.visible);
    }

    // A press or release of the left button on the panel itself, not on one of its controls
    // (a label passes its clicks on to the panel, but is no background).
    bool onBackground(QEvent* event) const {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        return mouse->button() == Qt::LeftButton && panel_->rect().contains(at) &&
               !panel_->childAt(at);
    }

    const lexitile::Card& card_;
    QWidget* panel_;
    QLabel* label_;
    QListView* roster_;
    QListView* banned_;
    QPushButton* finished_;
    std::function<void()> background_;
    bool pressedOnBackground_ = false;
};

}  // namespace

void Lexitile::wirePlayers() {
    auto* view = new BanPanelView(card_, findChild<QWidget*>("AvyListPic"),
                                  [this] { run([this] { lexitile::AvyListPicClick(card_); }); });
    // Both menu items may come while the panel is already shown in the other mode: no show
    // event then, so its controls are placed here.
    const auto openPanel = [this, view](const char* item, void (*handler)(lexitile::Card&)) {
        connect(findChild<QAction*>(item), &QAction::triggered, this, [this, view, handler] {
            run([&] { handler(card_); });
            view->apply();
        });
    };
    openPanel("ban", &lexitile::BanClick);
    openPanel("unban", &lexitile::UnbanClick);
    onTriggered("showbanned", &lexitile::ShowbannedClick);
    onTriggered("ClearBanned", &lexitile::ClearBannedClick);
    onTriggered("showplayers", &lexitile::ShowplayersClick);
    onTriggered("spotprize", &lexitile::SpotprizeClick);
    onTriggered("cvpage", &lexitile::CvpageClick);

    // A click on a name bans or un-bans it; the plain selection wiring of these two lists
    // gives way, so that a click reaches the core once.
    const auto onNameClick = [this](const char* name, lexitile::WorkingList* list,
                                    ListHandler handler) {
        auto* names = findChild<QListView*>(name);
        disconnect(names, &QListView::clicked, this, nullptr);
        disconnect(names->selectionModel(), &QItemSelectionModel::currentChanged, this, nullptr);
        onListClick(names, list, handler);
    };
    onNameClick("MasterAvyList", &card_.MasterAvyList, &lexitile::MasterAvyListClick);
    onNameClick("Banned", &card_.Banned, &lexitile::BannedClick);
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this,
            [this] { run([this] { lexitile::Command1Click(card_); }); });
}
