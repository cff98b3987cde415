#pragma once

// Draws a list's entries no wider than the list, so that no horizontal scroll bar ever covers
// rows; an entry cut short shows whole in a tooltip over it.

#include <QStyledItemDelegate>

class QListView;

class FittingDelegate : public QStyledItemDelegate {
public:
    // Where an entry is cut: at its end, or in its middle where its end matters ("Ann: 12").
    explicit FittingDelegate(QListView* view, Qt::TextElideMode cut = Qt::ElideRight);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The entry does not fit in the width it is drawn in.
    static bool cut(const QStyleOptionViewItem& option, const QString& text);

private:
    // A list box lays its rows out as wide as it would be without its vertical scroll bar;
    // drawn only as wide as what shows, an entry's end is an ellipsis, not hidden.
    QStyleOptionViewItem shown(const QStyleOptionViewItem& option) const;

    QListView* view_;
};
