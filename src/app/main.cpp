#include <QApplication>
#include <QDir>
#include <QIcon>

#include "core/shell/Card.h"
#include "core/shell/Settings.h"
#include "core/shell/StdRandom.h"
#include "core/shell/SystemClock.h"
#include "ui/Lexitile.h"
#include "ui/SignalCloser.h"

namespace {
// A Wayland window can neither place itself nor stay on top: use XWayland where there is one.
void preferXcbOnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    preferXcbOnWayland();
    QApplication app(argc, argv);
    QApplication::setApplicationName("lexitile");

    lexitile::Card card;
    card.workingDir = QDir::currentPath().toStdString();
    card.settingsDir = lexitile::SettingsFolder();
    Lexitile::describeScreen(card);

    lexitile::SystemClock clock;
    lexitile::StdRandom random;
    Lexitile window(card, clock, random);
    SignalCloser signals([&window] { window.requestClose(Lexitile::CloseCause::Signal); });

    window.load();
    return app.exec();
}
