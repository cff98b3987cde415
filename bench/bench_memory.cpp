// Peak memory of the card at start-up with the default list, beside two windows without any
// of our code or data, each measured in a process of its own in the same run: a minimal Qt
// Widgets window holding one empty list box, and a fair reference built of the same widget
// kinds the card uses (menu bar and menus, status bar, combo box, line edits, empty list
// views, buttons, labels in the card's three fonts). The second ratio is the cost of our
// code and data. Last, the card with every language's translations loaded and its own texts in
// German (as the program starts on a German desktop) beside the card without them: memory and
// start-up time, in the same run.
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
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "BenchTiming.h"
#include "core/shell/StdRandom.h"
#include "core/shell/SystemClock.h"
#include "ui/CardLanguage.h"
#include "ui/ChannelTexts.h"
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

// The card's start-up; with translated, the translations loaded first as the program does.
// Sends the seconds from the application's making to the card loaded down the pipe.
void card(const fs::path& dir, bool translated = false, int pipe = -1) {
    int argc = 1;
    char name[] = "bench_memory";
    char* argv[] = {name, nullptr};
    const auto start = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    std::optional<ChannelTexts> texts;
    std::optional<CardLanguage> german;
    if (translated) {
        texts.emplace();
        german.emplace(QStringLiteral("de"));
    }
    lexitile::Card card;
    card.workingDir = dir;
    card.settingsDir = (dir / "settings").string() + "/";
    Lexitile::describeScreen(card);
    lexitile::SystemClock clock;
    lexitile::StdRandom random;
    QuietDialogs dialogs;
    Lexitile window(card, CardPorts{.clock = clock,
                                    .random = random,
                                    .dialogs = &dialogs,
                                    .texts = texts ? &*texts : nullptr});
    window.load();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (pipe >= 0 && ::write(pipe, &seconds, sizeof seconds) != sizeof seconds)
        std::_Exit(1);
    runEventsBriefly(app);
}

struct Start {
    long kib;
    double seconds;
};

Start measuredStart(const fs::path& dir, bool translated) {
    int fds[2];
    if (::pipe(fds) != 0)
        std::exit(1);
    Start start{};
    start.kib = peakKiB([&] { card(dir, translated, fds[1]); });
    if (::read(fds[0], &start.seconds, sizeof start.seconds) != sizeof start.seconds)
        std::exit(1);
    ::close(fds[0]);
    ::close(fds[1]);
    return start;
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
    // Alternating, so that a busy moment of the machine falls on both; the best of each.
    Start plain{1L << 40, 1e9}, translated{1L << 40, 1e9};
    for (int i = 0; i < 5; ++i) {
        const Start p = measuredStart(dir, false);
        const Start t = measuredStart(dir, true);
        plain = {std::min(plain.kib, p.kib), std::min(plain.seconds, p.seconds)};
        translated = {std::min(translated.kib, t.kib), std::min(translated.seconds, t.seconds)};
    }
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
    const double memoryRatio = static_cast<double>(translated.kib) / static_cast<double>(plain.kib);
    const double timeRatio = translated.seconds / plain.seconds;
    std::printf(
        "with every translation loaded and the card in German: peak memory %ld KiB beside %ld "
        "KiB, ratio %.3f; start-up %.1f ms beside %.1f ms, ratio %.3f (goal: at most 1.05 "
        "each)\n",
        translated.kib, plain.kib, memoryRatio, translated.seconds * 1000, plain.seconds * 1000,
        timeRatio);
    lexitile::bench::Goal(memoryRatio <= 1.05, "memory with translations at most 1.05 times");
    lexitile::bench::Goal(timeRatio <= 1.05, "start-up with translations at most 1.05 times");
    return lexitile::bench::GoalsMet();
}
