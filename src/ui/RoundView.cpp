// The card's part for the round: see RoundView.h.
#include "ui/RoundView.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "core/game/ChoosingWords.h"
#include "core/rounds/OutputQueue.h"
#include "core/rounds/RoundStart.h"
#include "core/rounds/Scoring.h"
#include "core/rounds/TimeLimit.h"
#include "core/rounds/WordChoice.h"
#include "core/spelling/SpellTools.h"
#include "core/text/CardText.h"
#include "ui/CardControls.h"
#include "ui/CardDispatcher.h"
#include "ui/CardLabel.h"
#include "ui/CardLook.h"
#include "ui/CardTexts.h"
#include "ui/EventHook.h"
#include "ui/FittingDelegate.h"

using namespace cardlook;

namespace {

// The host moved the focus there; not focus coming back when a window or box closes, which
// would ask the same question again and again.
bool hostMovedFocus(QEvent* event) {
    // This is called only from the FocusIn hook below, so the cast to QFocusEvent holds. Every
    // reason other than window activation or a closing popup counts as the host moving focus,
    // including Tab, a click and a shortcut.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

// The view keeps references only. Every handler built below captures this and reaches the card,
// dispatcher and controls through it, so all three must outlive the view and its widgets.
RoundView::RoundView(lexitile::Card& card, CardDispatcher& dispatcher, CardControls& controls)
    : card_(card), dispatcher_(dispatcher), controls_(controls) {}

// Order matters here: tab and reading order follow creation order, so the letters must come before
// the word panel.
void RoundView::buildWordPanels(QWidget* client) {
    buildLetterPanel(client);
    buildWordPanel(client);
}

void RoundView::buildTimeAndScorePanels(QWidget* client) {
    buildTimePanel(client);
    buildScorePanel(client);
}

void RoundView::buildLetterPanel(QWidget* client) {
    // Each rectangle is {x, y, width, height}, relative to the widget it is placed in.
    QWidget* picture = panel(client, "Picture1", {0, 0, 1155, 1755}, kLightYellow);
    caption(picture, "Label1_1", "Lexitile", {0, 0, 1095, 495}, kMedium, true);
    // Created row by row, so assistive tools read the grid in that order.
    const int columns[] = {0, 360, 720};
    const int rows[] = {540, 900, 1260};
    // i % 3 picks the column and i / 3 the row. For example, i = 5 lands at {720, 900}, and i = 4
    // is column 1, row 1, the middle tile that gets the dark red text.
    for (int i = 0; i < 9; ++i) {
        const std::string name = "letter" + std::to_string(i + 1);
        // Each tile is bound to letter[i], while its widget name, accessible name and model name
        // count from one.
        CardLabel* cell = controls_.label(picture, name.c_str(), &card_.letter[i]);
        cell->setAccessibleName(CardText(CARD_TEXT("Card", "Letter %1")).arg(i + 1));
        place(cell, {columns[i % 3], rows[i / 3], 375, 375});
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        useFont(cell, kLarge, true);
        setWidest(cell, QStringLiteral("W"));
        cell->setAutoFillBackground(true);
        // autoFillBackground paints the Window role, so the tile's fill is copied into it from the
        // palette's Base role.
        setColour(cell, QPalette::Window, cell->palette().color(QPalette::Base));
        setColour(cell, QPalette::WindowText, i == 4 ? kDarkRed : QColor(Qt::black));
        CardControls::setModelName(cell, QStringLiteral("letter(%1)").arg(i + 1));
    }
    // The tiles share their borders and each is drawn over the one before it, so the middle
    // tile's right and bottom sides lie under its neighbours: its red frame is drawn again
    // over them (after the tiles, so they still read row by row).
    auto* middle = new QFrame(picture);
    middle->setObjectName("middleFrame");
    middle->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame lies exactly over the middle tile, so clicks must pass through it to the tile
    // beneath.
    middle->setAttribute(Qt::WA_TransparentForMouseEvents);
    setColour(middle, QPalette::WindowText, kDarkRed);
    // These are the same coordinates as tile i = 4: columns[1] and rows[1].
    place(middle, {columns[1], rows[1], 375, 375});
}

void RoundView::buildWordPanel(QWidget* client) {
    QWidget* picture = panel(client, "Picture2", {1200, 0, 1815, 1755}, kLightYellow);
    CardLabel* round = controls_.label(picture, "RoundLabel", &card_.RoundLabel);
    round->setAccessibleName(CardText(CARD_TEXT("Card", "Round")));
    place(round, {0, 0, 1695, 255});
    useFont(round, kMedium, true);
    setWidest(round, CardText("Round 999"));
    caption(picture, "Label1_0", CARD_TEXT("Card", "Chosen Word"), {120, 240, 1575, 315}, kMedium,
            true);

    QLineEdit* word = controls_.text(picture, "ThisWord", &card_.ThisWord);
    word->setAccessibleName(CardText(CARD_TEXT("Card", "Chosen word")));
    place(word, {0, 540, 1755, 375});
    // The chosen word is only shown; the host cannot type into it.
    word->setReadOnly(true);
    useFont(word, kMedium, true);
    setColour(word, QPalette::Text, kBlue);

    // The dispatcher's runner is made once and copied into the click handler. The handler puts
    // focus on the word field first and only then runs the rejumble handler.
    const auto rejumble = dispatcher_.runs(&lexitile::REjumbleClick);
    place(controls_.button(picture, "REjumble", &card_.REjumble,
                           [word, rejumble] {
                               word->setFocus();
                               rejumble();
                           }),
          {60, 960, 840, 255});
    place(controls_.button(picture, "SPCHECK", &card_.SPCHECK,
                           dispatcher_.runs(&lexitile::SPCHECKClick)),
          {960, 960, 720, 255});
    QPushButton* show = controls_.button(picture, "ShowWord", &card_.ShowWord,
                                         dispatcher_.runs(&lexitile::ShowWordClick));
    place(show, {30, 1230, 1680, 435});
    useFont(show, kSmall, true);
    setWidest(show, QString::fromUtf8(lexitile::kShowWordAgain));
}

void RoundView::buildTimePanel(QWidget* client) {
    QWidget* picture =
        panel(client, "Picture4", {0, 3300, 3015, 375}, client->palette().color(QPalette::Button));
    CardLabel* minutes = controls_.label(picture, "MinsAllowed", &card_.MinsAllowed);
    place(minutes, {0, 30, 1575, 255});
    useFont(minutes, kMedium);
    minutes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label acts as a button: a pointing cursor shows this, and the hook runs MinsAllowedClick
    // on mouse release rather than press.
    minutes->setCursor(Qt::PointingHandCursor);
    new EventHook(minutes, QEvent::MouseButtonRelease,
                  [said = dispatcher_.runs(&lexitile::MinsAllowedClick)](QEvent*) { said(); });

    QComboBox* limit =
        controls_.choice(picture, "TimeLimit", &card_.TimeLimitChoices, &card_.TimeLimitText,
                         [this](const std::string& text) {
                             // The inner [&] capture of text relies on dispatcher_.run calling its
                             // function before it returns.
                             dispatcher_.run([&] { lexitile::TimeLimitChosen(card_, text); });
                         });
    limit->setAccessibleName(CardText(CARD_TEXT("Card", "Minutes allowed")));
    // Only its own choices are a time limit: the box is a drop-down list (typing a digit
    // still picks it).
    limit->setEditable(false);
    // The box is one digit wide: keep the drop-down arrow from covering the digit.
    limit->setStyleSheet(QStringLiteral(
        "QComboBox { padding: 0px 0px 0px 2px; } QComboBox::drop-down { width: 12px; }"));
    place(limit, {1680, 0, 420, 315});
    new EventHook(limit, QEvent::FocusIn, [this](QEvent* event) {
        // The handler does not fire while the dispatcher reports syncing, nor when focus only
        // returns from another window or a popup (see hostMovedFocus).
        if (!dispatcher_.syncing() && hostMovedFocus(event))
            dispatcher_.run([this] { lexitile::TimeLimitGotFocus(card_, dispatcher_.ports()); });
    });

    CardLabel* countdown = controls_.label(picture, "Countdown", &card_.Countdown);
    countdown->setAccessibleName(CardText(CARD_TEXT("Card", "Countdown")));
    place(countdown, {2160, 30, 700, 255});
    useFont(countdown, kMedium);
    setWidest(countdown, QStringLiteral("9:59"));
}

void RoundView::buildScorePanel(QWidget* client) {
    QWidget* picture = panel(client, "Picture5", {0, 3660, 3015, 1395}, kLightCyan);
    caption(picture, "Label3_0", CARD_TEXT("Card", "Scores this round"), {0, 0, 1395, 255}, kSmall);
    caption(picture, "Label3_1", CARD_TEXT("Card", "Scores so far"), {1500, 0, 1395, 255}, kSmall);
    QListView* round = controls_.list(picture, "RoundScore", &card_.RoundScore);
    round->setAccessibleName(CardText(CARD_TEXT("Card", "Scores this round")));
    // A round's entry ends in the points, which must show.
    new FittingDelegate(round, Qt::ElideMiddle);
    place(round, {0, 240, 1500, 840});
    QListView* total = controls_.list(picture, "TotalScore", &card_.TotalScore);
    total->setAccessibleName(CardText(CARD_TEXT("Card", "Scores so far")));
    // The running totals use the delegate's default elide mode.
    new FittingDelegate(total);
    place(total, {1500, 240, 1500, 840});
    place(controls_.button(picture, "ShowRoundScore", &card_.ShowRoundScore,
                           dispatcher_.runs(&lexitile::ShowRoundScoreClick)),
          {240, 1080, 1000, 255});
    place(controls_.button(picture, "ShowTotalScore", &card_.ShowTotalScore,
                           dispatcher_.runs(&lexitile::ShowTotalScoreClick)),
          {1680, 1080, 1000, 255});
}

void RoundView::addShowItems(QMenu* show) {
    // Rules is wired through speaks; the other two items go through runs.
    controls_.item(show, "showrules", CARD_TEXT("Card", "Rules"),
                   dispatcher_.speaks(&lexitile::ShowrulesClick));
    controls_.item(show, "showrej", CARD_TEXT("Card", "Rejected words"),
                   dispatcher_.runs(&lexitile::ShowrejClick));
    controls_.item(show, "showgood", CARD_TEXT("Card", "Accepted words"),
                   dispatcher_.runs(&lexitile::ShowgoodClick));
}
