// The results window's tab of a kept round's words: see RoundWordsTab.h.
#include "ui/RoundWordsTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/results/RoundLanguage.h"
#include "core/text/CardText.h"
#include "ui/CardTexts.h"

namespace {
// The CARD_TEXT strings are passed through CardText before they are shown. kStopped, kAcceptedHere
// and kRefusedHere are shown as they stand.
const char* const kRound = CARD_TEXT("Card", "Round:");
const char* const kAccept = CARD_TEXT("Card", "Accept from now on");
const char* const kRefuse = CARD_TEXT("Card", "Refuse from now on");
const char* const kTakeOff = CARD_TEXT("Card", "Take off the house lists");
const char* const kCorrect = CARD_TEXT("Card", "Correct this round");
const char* const kSay = CARD_TEXT("Card", "Say the correction in the chat");
// The leading space is needed because this text is %4, which follows the start time with no
// separator.
const char* const kStopped = " (stopped)";
const char* const kAcceptedHere = "accepted";
const char* const kRefusedHere = "refused";
// The order here must match Column. Each Column value is used as the table's column index and
// names the header at the same position.
const char* const kColumns[] = {CARD_TEXT("Card", "Player"), CARD_TEXT("Card", "Word"),
                                CARD_TEXT("Card", "Verdict"), CARD_TEXT("Card", "Points"),
                                CARD_TEXT("Card", "House list")};
enum Column { Player, Word, Verdict, Points, House };

// "Round 3 · STARTLING · 2024-05-01 20:15 UTC", "Round 4 · ABBLÄTTRE (Deutsch) · ..."
QString roundName(const lexitile::RoundRecord& round) {
    // The stored time has its T turned into a space. When it ends in Z, the last four characters,
    // the ":ss" seconds and the Z, are cut and " UTC" is added. Without a Z, the seconds stay and
    // no zone is shown.
    QString started = QString::fromStdString(round.startedUtc);
    started.replace('T', ' ');
    if (started.endsWith('Z'))
        started = started.left(started.size() - 4) + " UTC";
    const QString word =
        QString::fromStdString(round.word + lexitile::LanguageNote(round.language));
    // An unscored round gets kStopped as %4; a scored one gets an empty string.
    return CardText(CARD_TEXT("Card", "Round %1 \u00B7 %2 \u00B7 %3%4"))
        .arg(round.number)
        .arg(word, started, QString(round.scored ? "" : kStopped));
}

// A cell that sorts by number when it holds one.
QTableWidgetItem* cell(const QString& text, int number = -1) {
    // A number is stored as int display data, so the sorting table orders 10 after 9. Text cells
    // compare as strings. The default of -1 selects the text branch.
    auto* item = new QTableWidgetItem;
    if (number >= 0)
        item->setData(Qt::DisplayRole, number);
    else
        item->setText(text);
    // ItemIsEditable is left out, so no cell is editable, on top of the NoEditTriggers set on the
    // table.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
}  // namespace

RoundWordsTab::RoundWordsTab(lexitile::ResultsStore& store, const lexitile::HouseVerdicts& house,
                             Actions actions, QWidget* parent)
    : QWidget(parent), store_(store), house_(house), actions_(std::move(actions)) {
    setObjectName("RoundWords");
    rounds_ = new QComboBox;
    rounds_->setObjectName("KeptRounds");
    rounds_->setAccessibleName(CardText(kRound));
    auto* label = new QLabel(CardText(kRound));
    label->setBuddy(rounds_);
    words_ = new QTableWidget(0, static_cast<int>(std::size(kColumns)));
    words_->setObjectName("RoundWordsTable");
    QStringList columns;
    for (const char* column : kColumns)
        columns << CardText(column);
    words_->setHorizontalHeaderLabels(columns);
    words_->verticalHeader()->hide();
    words_->setSelectionBehavior(QAbstractItemView::SelectRows);
    words_->setSelectionMode(QAbstractItemView::SingleSelection);
    words_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    words_->horizontalHeader()->setStretchLastSection(true);
    words_->setContextMenuPolicy(Qt::CustomContextMenu);
    words_->setAccessibleName(CardText(CARD_TEXT("Card", "Words of the round")));
    // This only sets the starting indicator (Player, ascending). Sorting itself is switched on in
    // showRound once the rows are filled.
    words_->horizontalHeader()->setSortIndicator(Player, Qt::AscendingOrder);
    accept_ = new QPushButton(CardText(kAccept));
    accept_->setObjectName("AcceptFromNowOn");
    refuse_ = new QPushButton(CardText(kRefuse));
    refuse_->setObjectName("RefuseFromNowOn");
    takeOff_ = new QPushButton(CardText(kTakeOff));
    takeOff_->setObjectName("TakeOffHouseLists");
    correct_ = new QPushButton(CardText(kCorrect));
    correct_->setObjectName("CorrectRound");
    say_ = new QCheckBox(CardText(kSay));
    say_->setObjectName("SayCorrection");
    // Saying the correction in the chat is on by default.
    say_->setChecked(true);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(rounds_, 1);
    auto* verdicts = new QHBoxLayout;
    verdicts->addWidget(accept_);
    verdicts->addWidget(refuse_);
    verdicts->addWidget(takeOff_);
    verdicts->addStretch(1);
    auto* correction = new QHBoxLayout;
    correction->addWidget(correct_);
    correction->addWidget(say_);
    correction->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(words_, 1);
    layout->addLayout(verdicts);
    layout->addLayout(correction);

    // Choosing another round rebuilds the table. refresh blocks this signal while it refills the
    // box and then calls showRound once itself.
    connect(rounds_, &QComboBox::currentIndexChanged, this, [this] { showRound(); });
    connect(words_, &QTableWidget::itemSelectionChanged, this, [this] { followSelection(); });
    connect(words_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menuAt(at); });
    connect(accept_, &QPushButton::clicked, this,
            [this] { chooseForSelected(lexitile::HouseChoice::Accept); });
    connect(refuse_, &QPushButton::clicked, this,
            [this] { chooseForSelected(lexitile::HouseChoice::Refuse); });
    connect(takeOff_, &QPushButton::clicked, this,
            [this] { chooseForSelected(lexitile::HouseChoice::Neither); });
    connect(correct_, &QPushButton::clicked, this, [this] {
        // A reset record means no round is shown, so the click does nothing then. It also does
        // nothing without a correct callback.
        if (shown_.id != 0 && actions_.correct)
            actions_.correct(shown_, say_->isChecked());
    });
    // At this first call the box is empty and currentIndex is -1, so newestShown is true and the
    // newest round is chosen.
    refresh();
}

// Neither, and any value outside the three cases, gives the take-off button.
QPushButton* RoundWordsTab::button(lexitile::HouseChoice choice) const {
    switch (choice) {
        case lexitile::HouseChoice::Accept:
            return accept_;
        case lexitile::HouseChoice::Refuse:
            return refuse_;
        case lexitile::HouseChoice::Neither:
            break;
    }
    return takeOff_;
}

void RoundWordsTab::refresh() {
    // Index -1 (empty box) and index 0 (the newest, first in the list) both mean the newest is
    // shown again after refresh. Otherwise the shown round is found by id. For example, a round at
    // index 3 moves to index 4 when one new round arrives; if it has dropped out of the
    // kRoundsListed rounds, current stays 0.
    const bool newestShown = rounds_->currentIndex() <= 0;
    const std::int64_t shownId = shown_.id;
    listed_ = store_.latestRounds(kRoundsListed);
    int current = listed_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < listed_.size() && !newestShown; ++i)
        if (listed_[i].id == shownId)
            current = static_cast<int>(i);
    {
        // Blocking keeps clear and addItem from calling showRound on each change; it is called
        // once below.
        const QSignalBlocker quiet(rounds_);
        rounds_->clear();
        for (const lexitile::RoundRecord& round : listed_)
            rounds_->addItem(roundName(round));
        rounds_->setCurrentIndex(current);
    }
    showRound();
}

void RoundWordsTab::showRound() {
    const int at = rounds_->currentIndex();
    shown_ = {};
    // The shown round is fetched from the store again by id rather than copied from listed_. If it
    // is not found, shown_ stays empty and the table is left blank.
    if (at >= 0 && static_cast<std::size_t>(at) < listed_.size()) {
        if (std::optional<lexitile::RoundRecord> found = store_.findRound(listed_[at].id))
            shown_ = std::move(*found);
    }
    // With sorting on, each setItem could re-sort the table and move the row being filled, so
    // later setItem calls for row would land on another row.
    words_->setSortingEnabled(false);
    words_->setRowCount(0);
    for (const lexitile::PlayerRound& player : shown_.players) {
        for (const lexitile::JudgedWord& word : player.words) {
            const int row = words_->rowCount();
            words_->insertRow(row);
            words_->setItem(row, Player, cell(QString::fromStdString(player.name)));
            words_->setItem(row, Word, cell(QString::fromStdString(word.word)));
            words_->setItem(row, Verdict, cell(QString::fromStdString(word.verdict)));
            words_->setItem(row, Points, cell({}, word.points));
            // The House cell starts empty; showHouse fills it after sorting.
            words_->setItem(row, House, cell({}));
        }
    }
    words_->setSortingEnabled(true);
    // showHouse reads each row's own Word cell, so the order that sorting just gave the rows does
    // not matter.
    showHouse();
    words_->resizeColumnsToContents();
    // Correction is offered only for a shown round that was scored, not one that was stopped.
    correct_->setEnabled(shown_.id != 0 && shown_.scored);
    // Refilling the table changes the selection, so the verdict buttons are brought in line here.
    followSelection();
}

void RoundWordsTab::showHouse() {
    for (int row = 0; row < words_->rowCount(); ++row) {
        // The verdict is asked of house_ now, not taken from the kept round, so after a choice the
        // column shows the lists as they currently stand.
        const std::string word = words_->item(row, Word)->text().toStdString();
        const std::optional<bool> said = house_.of(word);
        // No answer gives an empty cell, true gives kAcceptedHere, and false gives kRefusedHere.
        words_->item(row, House)->setText(!said ? "" : *said ? kAcceptedHere : kRefusedHere);
    }
}

std::string RoundWordsTab::selectedWord() const {
    // Because selection is whole rows and single, at most one Word cell is selected. Its text is
    // returned, or an empty string when none is selected.
    const QList<QTableWidgetItem*> chosen = words_->selectedItems();
    for (const QTableWidgetItem* item : chosen)
        if (item->column() == Word)
            return item->text().toStdString();
    return {};
}

void RoundWordsTab::followSelection() {
    const bool any = !selectedWord().empty();
    // Only the three verdict buttons follow the selection; correct_ is set by showRound.
    for (QPushButton* button : {accept_, refuse_, takeOff_})
        button->setEnabled(any);
}

void RoundWordsTab::chooseForSelected(lexitile::HouseChoice choice) {
    const std::string word = selectedWord();
    // Nothing happens without a selected word or a choose callback.
    if (word.empty() || !actions_.choose)
        return;
    actions_.choose(word, choice);
    // Only the House column is redrawn; the kept round's verdicts and points stay as they are.
    showHouse();
}

void RoundWordsTab::menuAt(const QPoint& at) {
    // A right-click on a row selects that row first, so the menu acts on the row under the
    // pointer. A right-click on empty space keeps any current selection.
    if (QTableWidgetItem* item = words_->itemAt(at))
        words_->selectRow(item->row());
    if (selectedWord().empty())
        return;
    QMenu menu(this);
    menu.setObjectName("RoundWordsMenu");
    for (const lexitile::HouseChoice choice :
         {lexitile::HouseChoice::Accept, lexitile::HouseChoice::Refuse,
          lexitile::HouseChoice::Neither}) {
        // The menu entries reuse the buttons' texts, so the menu and the buttons read the same.
        QAction* action = menu.addAction(button(choice)->text());
        connect(action, &QAction::triggered, this, [this, choice] { chooseForSelected(choice); });
    }
    // customContextMenuRequested gives its point in viewport coordinates, so the point is mapped
    // from the viewport. exec blocks until the stack-held menu closes.
    menu.exec(words_->viewport()->mapToGlobal(at));
}
