#pragma once

#include <QWidget>
#include <array>

#include "core/results/LeaderScope.h"
#include "core/results/ResultsStore.h"
#include "core/shell/WorkingList.h"

class LeaderboardModel;
class QChartView;
class QComboBox;
class QLabel;
class QTabWidget;
class QTableView;
class RoundWordsTab;

// The results window: the three leaderboards as sortable tables (the season's tab named after
// the season; every language's rounds, or one language's) and tonight's running totals as a chart,
// the best ten named in its legend and the leaders' lines standing out. It only reads; it never
// holds up a round.
class ResultsWindow : public QWidget {
public:
    ResultsWindow(lexitile::ResultsStore& store, const lexitile::WorkingList& banned,
                  QWidget* parent = nullptr);

    // Reads the store again: after each round kept, and on opening.
    void refresh();

    QTabWidget* tabs() const { return tabs_; }
    // Which language's rounds the leaderboards count: every language, or one.
    QComboBox* language() const { return language_; }
    QTableView* table(lexitile::LeaderScope scope) const;
    QChartView* chart() const { return chart_; }
    // Said instead of the chart before the night's first round.
    QLabel* noRounds() const { return noRounds_; }
    // How many players the chart leaves out.
    QLabel* others() const { return others_; }

    // The tab of a kept round's words, made by the card's view (it acts on the card); the
    // window refreshes it with the rest.
    void addRoundWords(RoundWordsTab* tab);
    RoundWordsTab* roundWords() const { return roundWords_; }

private:
    void refreshLeaders();
    void refreshChart();

    lexitile::ResultsStore& store_;
    const lexitile::WorkingList& banned_;
    QTabWidget* tabs_;
    QComboBox* language_;
    std::array<LeaderboardModel*, 3> models_{};
    std::array<QTableView*, 3> tables_{};
    QChartView* chart_;
    QLabel* noRounds_;
    QLabel* others_;
    RoundWordsTab* roundWords_ = nullptr;
};
