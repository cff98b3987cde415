// The card's part for what a grid holds: see PossibleView.h.
#include "ui/PossibleView.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "core/possible/ExtrasSettings.h"
#include "core/possible/Richness.h"
#include "core/possible/WhatWasPossible.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardLook.h"
#include "ui/Twips.h"

namespace {
// How often the card looks whether the candidate words are read, while it waits for them.
constexpr int kPollMilliseconds = 200;
// Between the status text and the richness: the bar's spacing and the labels' margins.
constexpr int kGapTwips = 180;
}  // namespace

PossibleView::PossibleView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls)
    : card_(card), dispatcher_(dispatcher), controls_(controls) {}

void PossibleView::addStatusField(QStatusBar* bar, const QLabel* status) {
    bar_ = bar;
    status_ = status;
    field_ = new QLabel(bar);
    field_->setObjectName("Panel2");
    field_->setAccessibleName("Words possible");
    field_->setFont(cardlook::cardFont(cardlook::kSmall));
    bar->addPermanentWidget(field_);
    poll_ = new QTimer(field_);
    poll_->setInterval(kPollMilliseconds);
    QObject::connect(poll_, &QTimer::timeout, field_, [this] { poll(); });
}

void PossibleView::addRandomItems(QMenu* options) {
    QMenu* kinds = options->addMenu(QStringLiteral("Random Word"));
    kinds->setObjectName("randomkind");
    controls_.checkItem(kinds, "randomany", "Any word", &card_.randomAny,
                        dispatcher_.runs(&lexitile::RandomAnyClick));
    controls_.checkItem(kinds, "randomrich", "At least 30 possible words", &card_.randomRich,
                        dispatcher_.runs(&lexitile::RandomRichClick));
    controls_.checkItem(kinds, "randomlean", "At most 15 possible words", &card_.randomLean,
                        dispatcher_.runs(&lexitile::RandomLeanClick));
}

void PossibleView::addShowItems(QMenu* show) {
    controls_.item(show, "showpossible", "What was possible",
                   dispatcher_.runs(&lexitile::WhatWasPossibleClick));
    controls_.checkItem(show, "saypossible", "Say what was possible after the scores",
                        &card_.saypossible, dispatcher_.runs(&lexitile::SaypossibleClick));
}

void PossibleView::sync() {
    // The card is narrow and its status text comes first: the richness gets the room left
    // beside it and shows what fits ("43 words, 2..."); the whole text is in its tooltip and
    // for screen readers.
    const QString text = QString::fromStdString(card_.richnessText);
    const int room = std::max(0, bar_->contentsRect().width() -
                                     status_->fontMetrics().horizontalAdvance(status_->text()) -
                                     Twips::toPixels(kGapTwips));
    const QString shown = field_->fontMetrics().elidedText(text, Qt::ElideRight, room);
    if (field_->toolTip() != text || field_->text() != shown || field_->width() != room) {
        field_->setToolTip(text);
        field_->setAccessibleDescription(text);
        field_->setFixedWidth(room);
        field_->setText(shown);
    }
    if (card_.richnessPending && !poll_->isActive())
        poll_->start();
    else if (!card_.richnessPending && poll_->isActive())
        poll_->stop();
}

void PossibleView::poll() {
    // A handler that waits (in a box, or letting events run) finishes first.
    if (dispatcher_.handlerRunning() || !card_.richnessPending)
        return;
    dispatcher_.run([this] { lexitile::RichnessReady(card_, dispatcher_.ports()); });
}
