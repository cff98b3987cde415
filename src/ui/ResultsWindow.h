#pragma once

#include <QWidget>
#include <array>

#include "core/results/LeaderScope.h"
#include "core/results/ResultsStore.h"
#include "core/shell/WorkingList.h"

class LeaderboardModel;
class QChartView;
class QTabWidget;
class QTableView;

// The results window: the three leaderboards as sortable tables and tonight's running totals
// as a chart, the leaders' lines standing out. It only reads; it never holds up a round.
class ResultsWindow : public QWidget {
public:
    ResultsWindow(lexitile::ResultsStore& store, const lexitile::WorkingList& banned,
                  QWidget* parent = nullptr);

    // Reads the store again: after each round kept, and on opening.
    void refresh();

    QTabWidget* tabs() const { return tabs_; }
    QTableView* table(lexitile::LeaderScope scope) const;
    QChartView* chart() const { return chart_; }

private:
    void refreshChart();

    lexitile::ResultsStore& store_;
    const lexitile::WorkingList& banned_;
    QTabWidget* tabs_;
    std::array<LeaderboardModel*, 3> models_{};
    std::array<QTableView*, 3> tables_{};
    QChartView* chart_;
};
