// Peak memory of the card at start-up with the default list, beside a minimal Qt Widgets
// window holding one empty list box, each measured in a process of its own in the same run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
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
    Lexitile window(card, clock, random, &dialogs);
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

}  // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string pattern = (fs::temp_directory_path() / "lexitile-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const fs::path dir = pattern;
    // The first start writes the default list; the measured one loads it as a host's does.
    peakKiB([&] { card(dir); });
    const long cardKiB = peakKiB([&] { card(dir); });
    const long minimalKiB = peakKiB(minimalWindow);
    fs::remove_all(dir);
    std::printf("peak memory at start-up: card %ld KiB, minimal Qt window %ld KiB, ratio %.2f "
                "(goal: at most 1.3)\n",
                cardKiB, minimalKiB, static_cast<double>(cardKiB) / static_cast<double>(minimalKiB));
    return 0;
}
