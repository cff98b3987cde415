#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/results/LeaderRow.h"

// A leaderboard as a table: one row a player, numbers kept as numbers so that a sorting view
// orders them as numbers.
class LeaderboardModel : public QAbstractTableModel {
public:
    enum Column { Rank, Player, Points, Rounds, Average, Words, BestWord, Nines, ColumnCount };

    explicit LeaderboardModel(QObject* parent = nullptr);

    void setRows(std::vector<lexitile::LeaderRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<lexitile::LeaderRow> rows_;
};
