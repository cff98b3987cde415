// The results window: see ResultsWindow.h.
#include "ui/ResultsWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/results/Leaderboard.h"
#include "core/results/RunningTotals.h"
#include "core/results/TotalsChart.h"
#include "core/rules/Languages.h"
#include "core/text/CardText.h"
#include "ui/CardTexts.h"
#include "ui/LeaderboardModel.h"
#include "ui/RoundWordsTab.h"

namespace {
const char* const kTitle = CARD_TEXT("Card", "Lexitile results");
// Index i here names the same board as kScopes[i], models_[i] and tables_[i]; refresh replaces tab
// 1's title with the season's name when there is a season.
const char* const kTabNames[] = {CARD_TEXT("Card", "Tonight"), CARD_TEXT("Card", "This season"),
                                 CARD_TEXT("Card", "All time")};
const char* const kSeasonTab = CARD_TEXT("Card", "This season: %1");
const char* const kChartTab = CARD_TEXT("Card", "Tonight's chart");
const char* const kRoundWordsTab = CARD_TEXT("Card", "Round words");
const char* const kLanguageLabel = CARD_TEXT("Card", "Leaderboards of:");
const char* const kEveryLanguage = CARD_TEXT("Card", "Every language");
const char* const kChartTitle = CARD_TEXT("Card", "Running totals tonight");
const char* const kRoundAxis = CARD_TEXT("Card", "Round");
const char* const kPointsAxis = CARD_TEXT("Card", "Points");
// The scopes in the order of kTabNames, so table() and refreshLeaders can map an index to its
// scope.
constexpr lexitile::LeaderScope kScopes[] = {
    lexitile::LeaderScope::Tonight, lexitile::LeaderScope::Season, lexitile::LeaderScope::AllTime};
}  // namespace

ResultsWindow::ResultsWindow(lexitile::ResultsStore& store, const lexitile::WorkingList& banned,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), banned_(banned) {
    setObjectName("ResultsWindow");
    setWindowTitle(CardText(kTitle));
    language_ = new QComboBox;
    language_->setObjectName("LeaderLanguage");
    // The first item carries no data, so its currentData is empty, which refreshLeaders takes as
    // every language; each later item carries its language's code.
    language_->addItem(CardText(kEveryLanguage));
    for (const lexitile::Language& one : lexitile::Languages())
        language_->addItem(QString::fromUtf8(one.name.data(), static_cast<int>(one.name.size())),
                           QString::fromUtf8(one.code.data(), static_cast<int>(one.code.size())));
    // A new language redraws only the boards; the chart and the round words do not depend on it.
    connect(language_, &QComboBox::currentIndexChanged, this, [this] { refreshLeaders(); });
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("ResultsTabs");
    for (std::size_t i = 0; i < models_.size(); ++i) {
        models_[i] = new LeaderboardModel(this);
        // The table sorts through a proxy, so a header click reorders the view while the model
        // keeps the board's rows; rank ascending is the starting order.
        auto* sorted = new QSortFilterProxyModel(this);
        sorted->setSourceModel(models_[i]);
        tables_[i] = new QTableView;
        tables_[i]->setObjectName(QString("Leaders%1").arg(i));
        tables_[i]->setModel(sorted);
        tables_[i]->setSortingEnabled(true);
        tables_[i]->sortByColumn(LeaderboardModel::Rank, Qt::AscendingOrder);
        tables_[i]->verticalHeader()->hide();
        tables_[i]->setSelectionBehavior(QAbstractItemView::SelectRows);
        tables_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tables_[i]->horizontalHeader()->setStretchLastSection(true);
        tabs_->addTab(tables_[i], CardText(kTabNames[i]));
    }
    auto* chartPage = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartPage);
    chart_ = new QChartView;
    chart_->setObjectName("RunningTotalsChart");
    chart_->setRenderHint(QPainter::Antialiasing);
    noRounds_ = new QLabel(CardText(lexitile::kNoRoundsYet));
    noRounds_->setObjectName("NoRoundsYet");
    noRounds_->setAlignment(Qt::AlignCenter);
    others_ = new QLabel;
    others_->setTextFormat(Qt::PlainText);  // players' names
    others_->setObjectName("ChartOthers");
    chartLayout->addWidget(chart_, 1);
    // Both get stretch 1; refreshChart keeps only one of them visible at a time.
    chartLayout->addWidget(noRounds_, 1);
    chartLayout->addWidget(others_);
    tabs_->addTab(chartPage, CardText(kChartTab));
    auto* layout = new QVBoxLayout(this);
    auto* languageRow = new QHBoxLayout;
    auto* languageLabel = new QLabel(CardText(kLanguageLabel));
    languageLabel->setBuddy(language_);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language_);
    languageRow->addStretch(1);
    layout->addLayout(languageRow);
    layout->addWidget(tabs_);
    resize(720, 480);
    // Fills every tab from the store at once, so a new window never shows empty boards.
    refresh();
}

QTableView* ResultsWindow::table(lexitile::LeaderScope scope) const {
    for (std::size_t i = 0; i < std::size(kScopes); ++i)
        if (kScopes[i] == scope)
            return tables_[i];
    // Null for a scope that is not in kScopes.
    return nullptr;
}

void ResultsWindow::refresh() {
    const std::optional<lexitile::Season> season = store_.currentSeason();
    // Tab 1 is "This season"; without a current season it keeps its plain name.
    tabs_->setTabText(1, season ? CardText(kSeasonTab).arg(QString::fromStdString(season->name))
                                : CardText(kTabNames[1]));
    refreshLeaders();
    refreshChart();
    // Null until addRoundWords gives the window its tab.
    if (roundWords_)
        roundWords_->refresh();
}

void ResultsWindow::refreshLeaders() {
    const QString code = language_->currentData().toString();
    for (std::size_t i = 0; i < models_.size(); ++i) {
        // An empty code (the "Every language" item) asks for the board over all languages;
        // otherwise only that language's rounds count.
        models_[i]->setRows(code.isEmpty() ? lexitile::Leaderboard(store_, kScopes[i], banned_)
                                           : lexitile::Leaderboard(store_, kScopes[i], banned_,
                                                                   code.toStdString()));
        // Widths follow the new rows, as names and totals can grow between refreshes.
        tables_[i]->resizeColumnsToContents();
    }
}

void ResultsWindow::addRoundWords(RoundWordsTab* tab) {
    roundWords_ = tab;
    tabs_->addTab(tab, CardText(kRoundWordsTab));
}

void ResultsWindow::refreshChart() {
    // Only tonight's rounds are charted, with the ban list passed in beside them.
    const lexitile::TotalsChart drawn =
        lexitile::ChartOf(lexitile::RunningTotalsOf(store_.tonight(), banned_));
    chart_->setVisible(!drawn.lines.empty());
    noRounds_->setVisible(drawn.lines.empty());
    others_->setText(QString::fromStdString(lexitile::OthersText(drawn.others)));
    // The note shows only when some players were left off the chart (others above zero).
    others_->setVisible(drawn.others > 0);
    // A new chart on each refresh; the old one is deleted only after the view holds the new one.
    auto* chart = new QChart;
    chart->setTitle(CardText(kChartTitle));
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* rounds = new QValueAxis;
    rounds->setTitleText(CardText(kRoundAxis));
    rounds->setLabelFormat("%d");
    rounds->setRange(0, static_cast<double>(drawn.rounds.top));
    rounds->setTickCount(drawn.rounds.count());
    rounds->setMinorTickCount(0);
    auto* points = new QValueAxis;
    points->setTitleText(CardText(kPointsAxis));
    points->setLabelFormat("%d");
    points->setRange(0, static_cast<double>(drawn.points.top));
    points->setTickCount(drawn.points.count());
    chart->addAxis(rounds, Qt::AlignBottom);
    chart->addAxis(points, Qt::AlignLeft);
    // Drawn last to first, so that the leader's line lies on top; the legend keeps the order
    // of the board.
    std::vector<QLineSeries*> series(drawn.lines.size());
    // Counts down without unsigned wrap: with three lines, i takes 2, 1, 0 and the test fails
    // after 0.
    for (std::size_t i = drawn.lines.size(); i-- > 0;) {
        const lexitile::RunningTotal& line = drawn.lines[i];
        auto* one = new QLineSeries;
        // The legend draws its labels as markup: a name is shown as written.
        one->setName(QString::fromStdString(line.name).toHtmlEscaped() + " " +
                     QString::number(line.totals.back()));
        // From nothing before the first round, so that one round already draws a line.
        one->append(0, 0);
        // Round r is drawn at x = r + 1: totals {5, 12} give the points (0,0), (1,5) and (2,12).
        for (std::size_t r = 0; r < line.totals.size(); ++r)
            one->append(static_cast<double>(r + 1), static_cast<double>(line.totals[r]));
        // The colour follows the line's place on the board, and the line marked top is drawn twice
        // as thick.
        QPen pen{QColor(lexitile::kLineColours[i])};
        pen.setWidthF(line.top ? 3 : 1.5);
        one->setPen(pen);
        // Each series is kept at its board place, so the next loop adds them to the chart, and to
        // the legend, in the board's order.
        series[i] = one;
    }
    for (QLineSeries* one : series) {
        chart->addSeries(one);
        one->attachAxis(rounds);
        one->attachAxis(points);
    }
    // setChart gives the new chart to the view and releases the previous one without deleting it,
    // so it is deleted here.
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
}
