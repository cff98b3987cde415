// A leaderboard as a table: see LeaderboardModel.h.
#include "ui/LeaderboardModel.h"
#include "core/text/CardText.h"
#include "ui/CardTexts.h"

#include <cmath>

namespace {
// Indexed by Column, so the order must match the enum from Rank to Nines: headerData reads
// kHeadings[section] directly.
const char* const kHeadings[] = {
    CARD_TEXT("Card", "#"),         CARD_TEXT("Card", "Player"),
    CARD_TEXT("Card", "Points"),    CARD_TEXT("Card", "Rounds"),
    CARD_TEXT("Card", "Average"),   CARD_TEXT("Card", "Words"),
    CARD_TEXT("Card", "Best word"), CARD_TEXT("Card", "Nine-letter words")};
}

LeaderboardModel::LeaderboardModel(QObject* parent) : QAbstractTableModel(parent) {}

void LeaderboardModel::setRows(std::vector<lexitile::LeaderRow> rows) {
    // The whole list is replaced, so a reset rather than row inserts makes attached views read
    // every row again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int LeaderboardModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LeaderboardModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LeaderboardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const lexitile::LeaderRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        // Only the name and best word are text and sit on the left; every number sits on the
        // right.
        const bool text = index.column() == Player || index.column() == BestWord;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
        case Rank:
            // The rank is the row's place in the list setRows was given, counting from 1; the
            // model itself does no sorting.
            return index.row() + 1;
        case Player:
            return QString::fromStdString(row.name);
        case Points:
            return row.points;
        case Rounds:
            return row.rounds;
        case Average:
            // One decimal but still a number: an average of 12.345 becomes 123.45, rounds to 123,
            // and shows as 12.3.
            return std::round(row.averagePoints() * 10) / 10;
        case Words:
            return row.wordsAccepted;
        case BestWord:
            return QString::fromStdString(row.bestWord);
        case Nines:
            return row.nines;
        default:
            return {};
    }
}

QVariant LeaderboardModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A vertical header, another role or a section outside the eight columns gets the base class's
    // answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return CardText(kHeadings[section]);
}
