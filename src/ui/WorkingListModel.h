#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <functional>
#include <string>

#include "core/shell/WorkingList.h"

class QAbstractItemView;

// A list box's view of a working list of the card. It re-reads the list only when the list's
// revision moved, and only the rows on screen are ever converted, so 9000 entries cost nothing.
class WorkingListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit WorkingListModel(const lexitile::WorkingList* list, QObject* parent = nullptr);

    // Shows the list in the view, whose selection then follows the list's selected entry.
    void attach(QAbstractItemView* view);
    // Catches up with the list; changes the view's selection only when it differs.
    void refresh();

    const lexitile::WorkingList* list() const { return list_; }
    // How an entry is shown, when not as it stands (a language's word as it is written).
    void setShownAs(std::function<std::string(const std::string&)> shownAs) {
        shownAs_ = std::move(shownAs);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void showSelection();

    const lexitile::WorkingList* list_;
    QAbstractItemView* view_ = nullptr;
    // The view only ever sees the row count of the last reset, even if the list changed since.
    int rows_;
    std::uint64_t shownRevision_;
    std::function<std::string(const std::string&)> shownAs_;
};
