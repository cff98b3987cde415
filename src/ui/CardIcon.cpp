/*
 * Draws the program's icon at 16, 32 and 64 pixels into one QIcon: each size is a pale yellow
 * square split into a three-by-three grid of white tiles, lettered from 32 pixels up.
 */
#include "ui/CardIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon CardIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(QColor(255, 255, 192));
        QPainter painter(&pixmap);
        const qreal cell = size / 3.0;
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(static_cast<int>(cell * 0.75));
        painter.setFont(font);
        const char* const letters = "LEXITILES";
        // Tile i sits in column i % 3 and row i / 3, so at size 32, where a cell is about 10.7
        // pixels, tile 5 starts near (21.3, 10.7).
        for (int i = 0; i < 9; ++i) {
            const QRectF box((i % 3) * cell, (i / 3) * cell, cell, cell);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::white);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            // The middle tile is the one every answer must use.
            painter.setPen(i == 4 ? QColor(192, 0, 0) : QColor(Qt::black));
            // At 16 pixels the tiles are drawn with no letters.
            if (size >= 32)
                painter.drawText(box, Qt::AlignCenter, QString(QChar(letters[i])));
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
