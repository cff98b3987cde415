// Peak memory of the card at start-up with the default list, beside two windows without any
// of our code or data, each measured in a process of its own in the same run: a minimal Qt
// Widgets window holding one empty list box, and a fair reference built of the same widget
// kinds the card uses (menu bar and menus, status bar, combo box, line edits, empty list
// views, buttons, labels in the card's three fonts). The second ratio is the cost of our
// code and data. Then the card with every language's translations loaded and its own texts
// in German (as the program starts on a German desktop) beside the card without them: memory
// and start-up time, in the same run. Last, the whole program as a host runs it (the card,
// the practice world's window, the results file, the candidate words read into their index)
// beside a plain Qt program of the same widget kinds in both windows holding 9,000 list
// entries: peak and settled resident memory.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The practice world's window: its widget kinds, with nothing behind them.
void sameWorldWidgets(QWidget& window) {
    auto* transcript = new QPlainTextEdit(&window);
    transcript->setReadOnly(true);
    (new QComboBox(&window))->addItems({"Practice world", "IRC", "Discord"});
    new QSpinBox(&window);
    for (int i = 0; i < 6; ++i)
        new QLineEdit(&window);
    for (int i = 0; i < 8; ++i)
        new QLabel("Label", &window);
    new QRadioButton("ESP to host", &window);
    new QRadioButton("Say in public", &window);
    new QCheckBox("TLS", &window);
    for (int i = 0; i < 3; ++i)
        new QPushButton("Button", &window);
    window.show();
}

// The reference of the whole program: the card's widget kinds with 9,000 entries in its word
// list's box, and the world window's kinds; runs the given seconds.
void referenceProgram(double seconds) {
    int argc = 1;
    char name[] = "bench_memory";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    for (int m = 0; m < 7; ++m)
        bar->addMenu(QString("Menu %1").arg(m))->addAction("Item");
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (int i = 0; i < 25; ++i)
        new QLabel("Label", client);
    for (int i = 0; i < 12; ++i)
        new QPushButton("Button", client);
    for (int i = 0; i < 3; ++i)
        new QLineEdit(client);
    new QComboBox(client);
    QStringList entries;
    for (int i = 0; i < 9000; ++i)
        entries << QString("WORDLIST%1").arg(i, 5, 10, QChar('0'));
    auto* words = new QListView(client);
    words->setModel(new QStringListModel(entries, words));
    for (int i = 0; i < 5; ++i) {
        auto* view = new QListView(client);
        view->setModel(new QStringListModel(view));
    }
    window.statusBar()->addWidget(new QLabel("Ready"), 1);
    window.show();
    QWidget world;
    sameWorldWidgets(world);
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QApplication::quit);
    app.exec();
}

// A field of /proc/<pid>/status in KiB (VmRSS, VmHWM); 0 once the process is gone.
long statusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return 0;
}

struct Resident {
    long peakKiB = 0;
    long settledKiB = 0;
    double peakSeconds = 0;  // when the peak was first seen, from the start
};

// Watches a process for the given seconds: its peak, when it came, and what it holds at the
// end. Then ends it with SIGTERM, as a session ending does, and reaps it.
Resident watch(pid_t pid, double seconds) {
    Resident seen;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long peak = statusKiB(pid, "VmHWM");
        if (peak > seen.peakKiB) {
            seen.peakKiB = peak;
            seen.peakSeconds = now;
        }
        if (now >= seconds)
            break;
        ::usleep(20000);
    }
    seen.settledKiB = statusKiB(pid, "VmRSS");
    ::kill(pid, SIGTERM);
    // A program that does not end within ten seconds of the signal is ended by force, and
    // its figures are not taken.
    int status = 0;
    for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == 500) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            std::fprintf(stderr, "a measured process did not end on SIGTERM\n");
            return {};
        }
        ::usleep(20000);
    }
    return seen;
}

constexpr double kWatchSeconds = 8;

// The program itself, started in a fresh working folder and settings folder as a new host's.
Resident wholeProgram(const fs::path& dir) {
    const fs::path work = dir / "program";
    fs::create_directories(work / "config");
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(work.c_str()) != 0)
            std::_Exit(1);
        ::setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
        ::execl(LEXITILE_PROGRAM, "lexitile", static_cast<char*>(nullptr));
        std::_Exit(1);
    }
    return watch(pid, kWatchSeconds);
}

Resident reference() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        referenceProgram(kWatchSeconds + 5);
        std::_Exit(0);
    }
    return watch(pid, kWatchSeconds);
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
    // The first run makes the program's files; the measured ones find them, as a host's
    // second evening does. Taking turns, the lowest of each.
    wholeProgram(dir);
    Resident program{1L << 40, 1L << 40, 0};
    Resident plainQt{1L << 40, 1L << 40, 0};
    for (int i = 0; i < 3; ++i) {
        const Resident p = wholeProgram(dir);
        const Resident r = reference();
        // A measurement that failed counts as nothing measured at all.
        program = p.peakKiB == 0 || program.peakKiB == 0 ? Resident{}
                  : p.peakKiB < program.peakKiB          ? p
                                                         : program;
        plainQt = r.peakKiB == 0 || plainQt.peakKiB == 0 ? Resident{}
                  : r.peakKiB < plainQt.peakKiB          ? r
                                                         : plainQt;
    }
    fs::remove_all(dir);
    const auto ratio = [&](long reference) {
        return static_cast<double>(cardKiB) / static_cast<double>(reference);
    };
    std::printf("peak memory at start-up: card %ld KiB\n", cardKiB);
    std::printf(
        "  beside a window of the same widget kinds (%ld KiB): ratio %.2f (the card alone; the "
        "goal is the whole program's, below)\n",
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
    if (program.peakKiB == 0 || plainQt.peakKiB == 0) {
        std::printf("the whole program or its reference could not be measured\n");
        return 1;
    }
    const double peakRatio =
        static_cast<double>(program.peakKiB) / static_cast<double>(plainQt.peakKiB);
    std::printf(
        "the whole program (card, practice world window, results file, candidate words read): "
        "peak %ld KiB (%.1f s after its start), %ld KiB after %.0f s; a plain Qt program of the "
        "same widget kinds with 9000 list entries: peak %ld KiB, %ld KiB after %.0f s; peak "
        "ratio %.2f (goal: at most 1.3), settled ratio %.2f\n",
        program.peakKiB, program.peakSeconds, program.settledKiB, kWatchSeconds, plainQt.peakKiB,
        plainQt.settledKiB, kWatchSeconds, peakRatio,
        static_cast<double>(program.settledKiB) / static_cast<double>(plainQt.settledKiB));
    lexitile::bench::Goal(peakRatio <= 1.3,
                          "the whole program's peak memory at most 1.3 times the plain Qt one's");
    return lexitile::bench::GoalsMet();
}
