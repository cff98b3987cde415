// The card's part for what a grid holds: see PossibleView.h.
#include "ui/PossibleView.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/possible/Richness.h"
#include "core/possible/WhatWasPossible.h"
#include "core/shell/ExtrasSettings.h"
#include "core/text/CardText.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardLook.h"
#include "ui/CardTexts.h"
#include "ui/PlainTip.h"
#include "ui/WindowPlaces.h"

namespace {
// How often the card looks again while it waits: for the candidate words to be read, or for
// a handler to finish before the rating's next slice.
constexpr int kPollMilliseconds = 200;
// Between the status text and the richness: the bar's spacing and the labels' margins.
constexpr int kGapTwips = 180;
// The rating works this long at a time, then lets the card answer.
constexpr qint64 kSliceMilliseconds = 30;
const char* const kRating = CARD_TEXT("Card", "Rating the word list ...");
}  // namespace

PossibleView::PossibleView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls)
    : card_(card), dispatcher_(dispatcher), controls_(controls) {}

void PossibleView::addStatusField(QStatusBar* bar, QLabel* status) {
    bar_ = bar;
    status_ = status;
    field_ = new QLabel(bar);
    field_->setTextFormat(Qt::PlainText);
    field_->setObjectName("Panel2");
    field_->setAccessibleName(CardText(CARD_TEXT("Card", "Words possible")));
    cardlook::useFont(field_, cardlook::kSmall);
    bar->addPermanentWidget(field_);
    poll_ = new QTimer(field_);
    poll_->setInterval(kPollMilliseconds);
    QObject::connect(poll_, &QTimer::timeout, field_, [this] { poll(); });
}

void PossibleView::addRandomItems(QMenu* options) {
    QMenu* kinds = options->addMenu(CardText("Random Word"));
    kinds->setObjectName("randomkind");
    controls_.checkItem(kinds, "randomany", CARD_TEXT("Card", "Any word"), &card_.randomAny,
                        dispatcher_.runs(&lexitile::RandomAnyClick));
    controls_.checkItem(kinds, "randomrich", CARD_TEXT("Card", "At least 30 possible words"),
                        &card_.randomRich, dispatcher_.runs(&lexitile::RandomRichClick));
    controls_.checkItem(kinds, "randomlean", CARD_TEXT("Card", "At most 15 possible words"),
                        &card_.randomLean, dispatcher_.runs(&lexitile::RandomLeanClick));
}

void PossibleView::addShowItems(QMenu* show) {
    controls_.item(show, "showpossible", CARD_TEXT("Card", "What was possible"),
                   dispatcher_.runs(&lexitile::WhatWasPossibleClick));
    controls_.checkItem(show, "saypossible",
                        CARD_TEXT("Card", "Say what was possible after the scores"),
                        &card_.saypossible, dispatcher_.runs(&lexitile::SaypossibleClick));
}

void PossibleView::addRateItem(QMenu* spell) {
    controls_.item(spell, "ratelist", lexitile::kRatingTitle, [this] { rate(); });
}

void PossibleView::sync() {
    // The status text comes first, at every size: the richness gets the room left beside it
    // and shows the longest of its forms that fits ("43 words, 212 points", "43 words"), the
    // shortest cut where even that does not fit. The whole text is in its tooltip and for
    // screen readers.
    const QString text = CardText(card_.richnessText);
    const QString status = CardText(card_.statusText);
    // The room the two share: what the bar's layout gives them once it has laid them out,
    // else the bar less the spacing and margins it keeps.
    if (bar_->layout())
        bar_->layout()->activate();
    const bool laidOut = status_->isVisible() && field_->isVisible();
    const int bar =
        laidOut ? status_->width() + field_->width()
                : std::max(0, bar_->contentsRect().width() - cardlook::pixels(field_, kGapTwips));
    // Rounded up: a text given its rounded width may still be cut.
    const auto widthIn = [](const QLabel* label, const QString& of) {
        return static_cast<int>(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(of)));
    };
    const auto width = [&](const QString& of) { return widthIn(field_, of); };
    const int statusWidth = widthIn(status_, status);
    const int beside = std::max(0, bar - statusWidth);
    const QFontMetrics metrics = field_->fontMetrics();
    QString shown = text;
    for (const std::string& shorter : card_.richnessShorter) {
        if (width(shown) <= beside)
            break;
        shown = CardText(shorter);
    }
    const int room = std::min(bar, beside);
    shown = metrics.elidedText(shown, Qt::ElideRight, room);
    showStatus(status, statusWidth <= bar - room
                           ? status
                           : status_->fontMetrics().elidedText(status, Qt::ElideRight, bar - room));
    if (field_->toolTip() != text || field_->text() != shown || field_->width() != room) {
        field_->setToolTip(text);
        field_->setAccessibleDescription(text);
        field_->setFixedWidth(room);
        field_->setText(shown);
        // The status text takes its new width now, as its text was chosen for it.
        if (bar_->layout())
            bar_->layout()->activate();
    }
    if (card_.richnessPending && !poll_->isActive())
        poll_->start();
    else if (!card_.richnessPending && poll_->isActive())
        poll_->stop();
}

// A status text that had to give way ends in an ellipsis and shows whole in its tooltip.
void PossibleView::showStatus(const QString& whole, const QString& shown) {
    if (status_->text() != shown)
        status_->setText(shown);
    const QString tip = shown == whole ? QString() : PlainTip(whole);
    if (status_->toolTip() != tip)
        status_->setToolTip(tip);
    if (status_->accessibleName() != whole)
        status_->setAccessibleName(whole);
}

void PossibleView::rate() {
    if (rating_) {
        progress_->raise();
        progress_->activateWindow();
        return;
    }
    dispatcher_.run([this] { rating_ = lexitile::StartRating(card_, dispatcher_.ports()); });
    if (!rating_)
        return;
    if (!progress_) {
        // Beside the card, not over it: the host keeps playing while the list is rated.
        progress_ = new QProgressDialog(field_->window());
        progress_->setObjectName("ratingprogress");
        progress_->setWindowTitle(lexitile::kRatingTitle);
        progress_->setWindowModality(Qt::NonModal);
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
        progress_->setMinimumDuration(0);
        QObject::connect(progress_, &QProgressDialog::canceled, progress_, [this] {
            stopRating();
            dispatcher_.run([this] { lexitile::RatingCancelled(card_); });
        });
        slices_ = new QTimer(progress_);
        QObject::connect(slices_, &QTimer::timeout, progress_, [this] { rateSlice(); });
    }
    progress_->reset();  // a cancelled run's mark goes
    progress_->setMaximum(static_cast<int>(rating_->total()));
    progress_->setValue(0);
    progress_->setLabelText(CardText(kRating));
    progress_->adjustSize();
    WindowPlaces::place(progress_, field_->window(), QString::fromStdString(card_.settingsDir));
    progress_->show();
    slices_->start(0);
}

void PossibleView::rateSlice() {
    if (!rating_)
        return;
    // A handler that waits (in a box, or letting events run) finishes first; meanwhile the
    // timer looks back now and then rather than at once, which would keep the processor busy.
    if (dispatcher_.handlerRunning()) {
        slices_->setInterval(kPollMilliseconds);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    dispatcher_.run([&] {
        rating_->rateSome(dispatcher_.ports(),
                          [&] { return slice.elapsed() < kSliceMilliseconds; });
    });
    progress_->setLabelText(rating_->waiting() ? lexitile::kCounting : CardText(kRating));
    slices_->setInterval(rating_->waiting() ? kPollMilliseconds : 0);
    progress_->setValue(static_cast<int>(rating_->done()));
    if (!rating_->finished())
        return;
    const std::unique_ptr<lexitile::ListRating> finished = std::move(rating_);
    stopRating();
    dispatcher_.run([&] { lexitile::ShowRating(dispatcher_.ports(), *finished); });
}

void PossibleView::stopRating() {
    // Cancelled or done: the list was only ever read, so there is nothing to put back.
    rating_.reset();
    slices_->stop();
    progress_->hide();
}

void PossibleView::poll() {
    // A handler that waits (in a box, or letting events run) finishes first.
    if (dispatcher_.handlerRunning() || !card_.richnessPending)
        return;
    dispatcher_.run([this] { lexitile::RichnessReady(card_, dispatcher_.ports()); });
}
