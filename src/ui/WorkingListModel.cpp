/*
 * Adapts a core WorkingList to Qt's list model. It caches the row count and the revision it last
 * showed, and refresh resets the model only when the list's revision has moved. Rows become
 * QStrings only when the view asks for them in data, through shownAs_ when one is set. Once attach
 * has given it a view, both attach and refresh make the view's selection follow the list's
 * selected index.
 */
#include "ui/WorkingListModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

// The count and revision are taken here, so the model starts in step with the list.
WorkingListModel::WorkingListModel(const lexitile::WorkingList* list, QObject* parent)
    : QAbstractListModel(parent),
      list_(list),
      rows_(list->count()),
      shownRevision_(list->revision()) {}

void WorkingListModel::attach(QAbstractItemView* view) {
    view_ = view;
    view_->setModel(this);
    showSelection();
}

// The reset happens between begin and end so the view drops its rows before rows_ changes. The
// selection is checked even when nothing was reset.
void WorkingListModel::refresh() {
    if (list_->revision() != shownRevision_) {
        beginResetModel();
        rows_ = list_->count();
        shownRevision_ = list_->revision();
        endResetModel();
    }
    if (view_)
        showSelection();
}

int WorkingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

// A row past the cached count gives an empty value, since the list may have shrunk before the next
// refresh.
QVariant WorkingListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_)
        return {};
    const std::string& entry = list_->at(index.row());
    return QString::fromStdString(shownAs_ ? shownAs_(entry) : entry);
}

void WorkingListModel::showSelection() {
    QItemSelectionModel* selection = view_->selectionModel();
    const int wanted = list_->selectedIndex();
    // A selected index outside the cached rows, such as -1, or 12 with only 10 rows shown, counts
    // as no selection.
    const QModelIndex target = (wanted >= 0 && wanted < rows_) ? index(wanted) : QModelIndex();
    const QModelIndexList shown = selection->selectedIndexes();
    // The view already shows exactly the wanted row, or nothing when none is wanted, so the
    // selection and the scroll position are left alone.
    if (target.isValid() ? (shown.size() == 1 && shown.front() == target) : shown.isEmpty()) {
        return;
    }
    if (target.isValid()) {
        selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        view_->scrollTo(target);
    } else {
        selection->clear();
    }
}
