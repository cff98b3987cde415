// A list's entries no wider than the list: see FittingDelegate.h.
#include "ui/FittingDelegate.h"

#include <QHelpEvent>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include "ui/PlainTip.h"

// The delegate installs itself on the view it is given and is parented to that view, so it is
// deleted with it; with the horizontal scroll bar switched off, entries are clipped to the
// viewport and cut with the elide mode passed in.
FittingDelegate::FittingDelegate(QListView* view, Qt::TextElideMode cut)
    : QStyledItemDelegate(view), view_(view) {
    view->setItemDelegate(this);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setTextElideMode(cut);
    // Laid out again when the list narrows, as when its vertical scroll bar comes.
    view->setResizeMode(QListView::Adjust);
}

QSize FittingDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The natural width is capped at the viewport's: an entry wanting 320 px in a 250 px viewport
    // reports 250, so no row makes the list wider than what shows.
    size.setWidth(std::min(size.width(), view_->viewport()->width()));
    return size;
}

QStyleOptionViewItem FittingDelegate::shown(const QStyleOptionViewItem& option) const {
    QStyleOptionViewItem narrowed = option;
    // Only the right edge moves: a row rect ending at x 299 in a viewport ending at 249 is drawn
    // to 249, where the style elides the text.
    narrowed.rect.setRight(std::min(option.rect.right(), view_->viewport()->rect().right()));
    return narrowed;
}

void FittingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, shown(option), index);
}

bool FittingDelegate::cut(const QStyleOptionViewItem& option, const QString& text) {
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    // The focus-frame margin plus one, on each side, counts the padding the style leaves around
    // the text; with no widget to ask, no margin is counted.
    const int margin =
        style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1 : 0;
    // Text 200 px wide with a margin of 3 needs 206 px, so in a rect 205 px wide it counts as cut.
    return option.fontMetrics.horizontalAdvance(text) + 2 * margin > option.rect.width();
}

bool FittingDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only an entry cut short has a tooltip of its own; elsewhere the list's own shows.
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        // Measured in the same narrowed rect that paint draws in, with the entry's text filled in
        // from the index, so the tooltip shows just when the drawn entry was elided.
        QStyleOptionViewItem drawn = shown(option);
        initStyleOption(&drawn, index);
        if (cut(drawn, drawn.text)) {
            // Passing the entry's rect keeps the tip up only while the pointer stays over that
            // entry.
            QToolTip::showText(event->globalPos(), PlainTip(drawn.text), view, drawn.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
