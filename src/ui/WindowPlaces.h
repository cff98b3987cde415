#pragma once

// Opens the windows the card opens where the host last put them (Qt's saved geometry, kept in
// lexitile-windows.ini in the settings folder), when that place is still on a screen and
// clear of the card; otherwise in free room beside the card.

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

class WindowPlaces : public QObject {
    Q_OBJECT

public:
    enum class Kind { Other, Chat };

    inline static const char* const kFile = "lexitile-windows.ini";

    // Places the window before it shows and remembers it from then on. The window needs an
    // object name: its place is kept under it.
    static void place(QWidget* window, const QWidget* card, const QString& settingsDir,
                      Kind kind = Kind::Other);

    // The card has grown: the windows it now lies over move to free room beside it.
    static void makeRoom(const QWidget* card);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPlaces(QWidget* window, const QString& file);
    bool restore(const QRect& card);
    void findFreeRoom(const QWidget* card);
    // Only a place the host chose is kept: a window left where it was put writes nothing.
    void saveIfMoved();

    QWidget* window_;
    QString file_;
    QRect placed_;
    // Placed and not shown since: showing may still settle its frame.
    bool settling_ = false;
};
