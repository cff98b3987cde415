#include "ui/QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

void QtEventPump::runPending(double maxSeconds) {
    // A click that arrives now must land on what the card holds now.
    showNow_();
    const int ms = maxSeconds > 0 ? static_cast<int>(std::lround(maxSeconds * 1000)) : 0;
    if (ms == 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
