// Peak memory of the card at start-up with the default list, beside two windows without any
// of our code or data, each measured in a process of its own in the same run: a minimal Qt
// Widgets window holding one empty list box, and a fair reference built of the same widget
// kinds the card uses (menu bar and menus, status bar, combo box, line edits, empty list
// views, buttons, labels in the card's three fonts). The second ratio is the cost of our
// code and data.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/shell/StdRandom.h"
#include "core/shell/SystemClock.h"
#include "ui/Lexitile.h"

namespace fs = std::filesystem;

namespace {

class QuietDialogs : public lexitile::Dialogs {
public:
    void information(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string&) override {
        return std::nullopt;
    }
};

// Runs body in a child process; returns the child's peak resident memory in KiB.
long peakKiB(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "measurement process failed\n");
        std::exit(1);
    }
    return usage.ru_maxrss;
}

void runEventsBriefly(QApplication& app) {
    QTimer::singleShot(300, &app, &QApplication::quit);
    app.exec();
}

void card(const fs::path& dir) {
    int argc = 1;
    char name[] = "bench_memory";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    lexitile::Card card;
    card.workingDir = dir;
    card.settingsDir = (dir / "settings").string() + "/";
    Lexitile::describeScreen(card);
    lexitile::SystemClock clock;
    lexitile::StdRandom random;
    QuietDialogs dialogs;
    Lexitile window(card, CardPorts{.clock = clock, .random = random, .dialogs = &dialogs});
    window.load();
    runEventsBriefly(app);
}

void minimalWindow() {
    int argc = 1;
    char name[] = "bench_memory";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QListWidget list;
    list.show();
    runEventsBriefly(app);
}

// The card's widgets, as many of each kind, with no program behind them.
void sameWidgets() {
    int argc = 1;
    char name[] = "bench_memory";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QMainWindow window;
    const auto font = [](double points, bool bold) {
        QFont f;
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    };
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    const int itemsPerMenu[] = {4, 2, 2, 5, 4, 5, 2};  // the card's menus and submenus
    for (int m = 0; m < 7; ++m) {
        QMenu* menu = bar->addMenu(QString("Menu %1").arg(m));
        for (int i = 0; i < itemsPerMenu[m]; ++i)
            menu->addAction(QString("Item %1").arg(i));
    }
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (int i = 0; i < 9; ++i)
        new QLabel("A", client);  // the grid
    for (int i = 0; i < 4; ++i)
        (new QLabel("Label", client))->setFont(font(13.5, true));
    for (int i = 0; i < 6; ++i)
        (new QLabel("Label", client))->setFont(font(9.75, false));
    for (int i = 0; i < 6; ++i)
        (new QLabel("Label", client))->setFont(font(8.25, false));
    for (int i = 0; i < 12; ++i)
        new QPushButton("Button", client);
    for (int i = 0; i < 3; ++i)
        new QLineEdit(client);
    auto* combo = new QComboBox(client);
    for (int i = 1; i <= 9; ++i)
        combo->addItem(QString::number(i));
    for (int i = 0; i < 6; ++i) {
        auto* view = new QListView(client);
        view->setModel(new QStringListModel(view));
    }
    window.statusBar()->addWidget(new QLabel("Ready"), 1);
    window.show();
    runEventsBriefly(app);
}

}  // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string pattern = (fs::temp_directory_path() / "lexitile-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 1;
    const fs::path dir = pattern;
    // The first start writes the default list; the measured one loads it as a host's does.
    peakKiB([&] { card(dir); });
    const long cardKiB = peakKiB([&] { card(dir); });
    const long minimalKiB = peakKiB(minimalWindow);
    const long sameKiB = peakKiB(sameWidgets);
    fs::remove_all(dir);
    const auto ratio = [&](long reference) {
        return static_cast<double>(cardKiB) / static_cast<double>(reference);
    };
    std::printf("peak memory at start-up: card %ld KiB\n", cardKiB);
    std::printf(
        "  beside a window of the same widget kinds (%ld KiB): ratio %.2f (goal: at most "
        "1.1)\n",
        sameKiB, ratio(sameKiB));
    std::printf("  beside a minimal Qt window with one list box (%ld KiB): ratio %.2f\n",
                minimalKiB, ratio(minimalKiB));
    return 0;
}
