// The results window's community tab: see CommunityPanel.h.
#include "ui/CommunityPanel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/results/ResultsPage.h"
#include "core/results/RoundLanguage.h"
#include "core/text/CardText.h"
#include "engines/community/CommunityTexts.h"
#include "ui/CardTexts.h"
#include "ui/LeaderboardModel.h"

namespace {
// Tab 0 holds tonight's rounds, tabs 1 and 2 the season and all-time leaderboards; tab 1's title
// becomes kSeasonTab when a season is named.
const char* const kTabs[] = {CARD_TEXT("Card", "Tonight"), CARD_TEXT("Card", "This season"),
                             CARD_TEXT("Card", "All time")};
const char* const kSeasonTab = CARD_TEXT("Card", "This season: %1");
// Column order matches the cells built in showViews(); the count sets the table's columns.
const char* const kRoundColumns[] = {CARD_TEXT("Card", "Started"), CARD_TEXT("Card", "Host"),
                                     CARD_TEXT("Card", "World"),   CARD_TEXT("Card", "Word"),
                                     CARD_TEXT("Card", "Players"), CARD_TEXT("Card", "Top score")};
const char* const kReading = CARD_TEXT("Card", "Reading the community server...");
const char* const kUpToDate = CARD_TEXT("Card", "Up to date with the community server.");
}  // namespace

CommunityPanel::CommunityPanel(const lexitile::CommunitySettings& settings, QWidget* parent)
    : QWidget(parent) {
    setObjectName("CommunityPanel");
    // The note says "Reading" until the first reading or push status replaces it.
    note_ = new QLabel(CardText(kReading));
    // Plain text: a problem the server reports is never taken as rich text.
    note_->setTextFormat(Qt::PlainText);
    note_->setObjectName("CommunityNote");
    note_->setWordWrap(true);
    tabs_ = new QTabWidget;
    rounds_ = new QTableWidget(0, static_cast<int>(std::size(kRoundColumns)));
    rounds_->setObjectName("CommunityRounds");
    QStringList headers;
    for (const char* column : kRoundColumns)
        headers << CardText(column);
    rounds_->setHorizontalHeaderLabels(headers);
    rounds_->verticalHeader()->hide();
    rounds_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rounds_->horizontalHeader()->setStretchLastSection(true);
    tabs_->addTab(rounds_, CardText(kTabs[0]));
    // models_[0] is the season, models_[1] all time; each is shown through a sort proxy, so header
    // clicks sort the view without reordering the model, starting by rank ascending.
    for (int i = 0; i < 2; ++i) {
        models_[i] = new LeaderboardModel(this);
        auto* sorted = new QSortFilterProxyModel(this);
        sorted->setSourceModel(models_[i]);
        tables_[i] = new QTableView;
        tables_[i]->setObjectName(QString("CommunityLeaders%1").arg(i));
        tables_[i]->setModel(sorted);
        tables_[i]->setSortingEnabled(true);
        tables_[i]->sortByColumn(LeaderboardModel::Rank, Qt::AscendingOrder);
        tables_[i]->verticalHeader()->hide();
        tables_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tables_[i]->horizontalHeader()->setStretchLastSection(true);
        tabs_->addTab(tables_[i], CardText(kTabs[i + 1]));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(tabs_, 1);
    // The watcher's readings come on its thread; they are shown on the window's.
    QPointer<CommunityPanel> panel(this);
    // The callback runs on the watcher's thread: it keeps only a QPointer and a copy of the views,
    // and queues the showing onto the application's thread, where a destroyed panel drops the
    // reading.
    watcher_ = std::make_unique<lexitile::CommunityWatcher>(
        settings, [panel](const lexitile::CommunityViews& views) {
            QMetaObject::invokeMethod(qApp, [panel, views] {
                if (panel)
                    panel->showViews(views);
            });
        });
}

// The watcher is released in the destructor's body, before any member or child widget is
// destroyed.
CommunityPanel::~CommunityPanel() {
    watcher_.reset();
}

// Kept so that each later note also reflects it, whichever of the two changed.
void CommunityPanel::setPushStatus(const lexitile::CommunityPushStatus& status) {
    pushStatus_ = status;
    sayNote();
}

// CommunityLag() gives text for a read problem or waiting rounds and nothing when all is well;
// then the note says "Up to date" once a reading has succeeded, else still "Reading".
void CommunityPanel::sayNote() {
    QString text = QString::fromStdString(
        lexitile::CommunityLag(readProblem_, pushStatus_.waiting, pushStatus_.problem));
    if (text.isEmpty())
        text = read_ ? CardText(kUpToDate) : CardText(kReading);
    note_->setText(text);
}

void CommunityPanel::showViews(const lexitile::CommunityViews& views) {
    // An empty problem clears an earlier one; with a problem the tables keep the last good reading
    // and only the note changes.
    readProblem_ = views.problem;
    if (views.problem.empty()) {
        read_ = true;
        // Setting each cell replaces the item from the previous reading, so rows are rewritten,
        // not added.
        rounds_->setRowCount(static_cast<int>(views.tonight.size()));
        for (int r = 0; r < static_cast<int>(views.tonight.size()); ++r) {
            const lexitile::CommunityRound& round = views.tonight[static_cast<std::size_t>(r)];
            // The strict comparison keeps the first of players tied on points; a round with no
            // players leaves the cell empty.
            const lexitile::PlayerRound* top = nullptr;
            for (const lexitile::PlayerRound& player : round.round.players) {
                if (!top || player.points > top->points)
                    top = &player;
            }
            // The word carries its language note, so rounds in different languages can be told
            // apart.
            const QString cells[] = {
                QString::fromStdString(round.round.startedUtc),
                QString::fromStdString(round.host),
                QString::fromStdString(round.round.world),
                QString::fromStdString(round.round.word +
                                       lexitile::LanguageNote(round.round.language)),
                QString::number(round.round.players.size()),
                top ? QString::fromStdString(top->name) + " " + QString::number(top->points)
                    : QString()};
            for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
                rounds_->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
        rounds_->resizeColumnsToContents();
        // Only the season tab's title follows the server's season.
        tabs_->setTabText(
            1, views.season ? CardText(kSeasonTab).arg(QString::fromStdString(views.season->name))
                            : CardText(kTabs[1]));
        // The rows are ranked by CommunityRanked() before the models get them.
        models_[0]->setRows(lexitile::CommunityRanked(views.seasonLeaders));
        models_[1]->setRows(lexitile::CommunityRanked(views.allTime));
        for (QTableView* table : tables_)
            table->resizeColumnsToContents();
    }
    sayNote();
}
