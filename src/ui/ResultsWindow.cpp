// The results window: see ResultsWindow.h.
#include "ui/ResultsWindow.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/results/Leaderboard.h"
#include "core/results/RunningTotals.h"
#include "ui/LeaderboardModel.h"

namespace {
const char* const kTitle = "Lexitile results";
const char* const kTabNames[] = {"Tonight", "This season", "All time"};
const char* const kChartTab = "Tonight's chart";
const char* const kChartTitle = "Running totals tonight";
const char* const kRoundAxis = "Round";
const char* const kPointsAxis = "Points";
const QColor kLeaderColours[] = {QColor("#c0392b"), QColor("#2471a3"), QColor("#1e8449")};
const QColor kOthersColour("#aaaaaa");
constexpr lexitile::LeaderScope kScopes[] = {
    lexitile::LeaderScope::Tonight, lexitile::LeaderScope::Season, lexitile::LeaderScope::AllTime};
}  // namespace

ResultsWindow::ResultsWindow(lexitile::ResultsStore& store, const lexitile::WorkingList& banned,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), banned_(banned) {
    setObjectName("ResultsWindow");
    setWindowTitle(kTitle);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("ResultsTabs");
    for (std::size_t i = 0; i < models_.size(); ++i) {
        models_[i] = new LeaderboardModel(this);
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
        tabs_->addTab(tables_[i], kTabNames[i]);
    }
    chart_ = new QChartView;
    chart_->setObjectName("RunningTotalsChart");
    chart_->setRenderHint(QPainter::Antialiasing);
    tabs_->addTab(chart_, kChartTab);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    resize(720, 480);
    refresh();
}

QTableView* ResultsWindow::table(lexitile::LeaderScope scope) const {
    for (std::size_t i = 0; i < std::size(kScopes); ++i)
        if (kScopes[i] == scope)
            return tables_[i];
    return nullptr;
}

void ResultsWindow::refresh() {
    for (std::size_t i = 0; i < models_.size(); ++i) {
        models_[i]->setRows(lexitile::Leaderboard(store_, kScopes[i], banned_));
        tables_[i]->resizeColumnsToContents();
    }
    refreshChart();
}

void ResultsWindow::refreshChart() {
    const std::vector<lexitile::RunningTotal> totals =
        lexitile::RunningTotalsOf(store_.tonight(), banned_);
    auto* chart = new QChart;
    chart->setTitle(kChartTitle);
    auto* rounds = new QValueAxis;
    rounds->setTitleText(kRoundAxis);
    rounds->setLabelFormat("%d");
    auto* points = new QValueAxis;
    points->setTitleText(kPointsAxis);
    points->setLabelFormat("%d");
    chart->addAxis(rounds, Qt::AlignBottom);
    chart->addAxis(points, Qt::AlignLeft);
    long long highest = 1;
    std::size_t count = 1;
    std::size_t leader = 0;
    // The others first, so that the leaders' lines are drawn over them.
    for (const bool top : {false, true}) {
        for (const lexitile::RunningTotal& line : totals) {
            if (line.top != top)
                continue;
            auto* series = new QLineSeries;
            series->setName(QString::fromStdString(line.name));
            // From nothing before the first round, so that one round already draws a line.
            series->append(0, 0);
            for (std::size_t r = 0; r < line.totals.size(); ++r)
                series->append(static_cast<double>(r + 1), static_cast<double>(line.totals[r]));
            highest = std::max(highest, line.totals.back());
            count = std::max(count, line.totals.size());
            QPen pen(top ? kLeaderColours[leader++ % 3] : kOthersColour);
            pen.setWidthF(top ? 3 : 1.5);
            series->setPen(pen);
            chart->addSeries(series);
            series->attachAxis(rounds);
            series->attachAxis(points);
            // With a crowd, the legend names the leaders only.
            if (!top)
                for (QLegendMarker* marker : chart->legend()->markers(series))
                    marker->setVisible(false);
        }
    }
    rounds->setRange(0, static_cast<double>(count));
    rounds->setTickCount(static_cast<int>(std::min<std::size_t>(count + 1, 11)));
    points->setRange(0, static_cast<double>(highest));
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
}
