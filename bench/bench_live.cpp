// The live page under load, on loopback: 200 pages follow the card's event stream. Prints the
// median (and 95th percentile) time from the card's change to each page's receipt, how much
// the card's round end (2,000 players) slows with the page's state made and sent to them all,
// and the memory each connection costs (both ends in this one process: an upper bound).
// Goals: median under 200 ms; round end slowed by under 5%.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "BenchPorts.h"
#include "BenchTiming.h"
#include "core/game/LiveState.h"
#include "core/game/RoundEnd.h"
#include "core/rounds/CheckAnswers.h"
#include "core/shell/Tables.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "engines/network/LiveServer.h"
#include "support/Dictionaries.h"

using namespace lexitile;
namespace fs = std::filesystem;

namespace {

// 200 pages, 2,000 players at each round end, 50 timed updates and 5 round ends with and without
// the pages.
constexpr int kPages = 200;
constexpr int kPlayers = 2000;
constexpr int kUpdates = 50;
constexpr int kRoundEnds = 5;

// Nanoseconds on the steady clock. The sender and the pages share this process and this clock, so
// the difference of two stamps is the delivery time.
long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads VmRSS in kilobytes from /proc/self/status, skipping the rest of each line that does not
// match; returns 0 when the key is not found.
long rssKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// The pages: 200 event streams read on a thread of their own, as browsers elsewhere would.
class Pages : public QObject {
public:
    // Opens 200 sockets, each with its own buffer that its readyRead handler appends to.
    void open(quint16 port) {
        for (int i = 0; i < kPages; ++i) {
            auto* socket = new QTcpSocket(this);
            auto* buffer = new QByteArray;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                // Events end at a blank line. Each complete event is removed after it is handled,
                // and a partial one stays in the buffer for the next read.
                for (qsizetype end; (end = buffer->indexOf("\n\n")) >= 0;
                     buffer->remove(0, end + 2)) {
                    const qsizetype stamp = buffer->indexOf("\"stamp\":");
                    // A stamp after the blank line belongs to a later event, so the event just
                    // ended carries none.
                    if (stamp < 0 || stamp > end)
                        continue;
                    // Parses up to 20 characters after the 8-character key, up to the first comma:
                    // from {"stamp":123,"pad"... it reads 123.
                    const long long sent = buffer->mid(stamp + 8, 20).split(',')[0].toLongLong();
                    // The handlers run on the reader thread while main reads and clears latencies,
                    // so both sides take the lock.
                    std::lock_guard lock(mutex);
                    latencies.push_back(nowNs() - sent);
                }
            });
            connect(socket, &QTcpSocket::connected, this,
                    [socket] { socket->write("GET /events HTTP/1.1\r\nHost: x\r\n\r\n"); });
            socket->connectToHost("127.0.0.1", port);
        }
    }
    // Guards latencies, which holds one delay in nanoseconds per event received.
    std::mutex mutex;
    std::vector<long long> latencies;
};

// Sorts a copy and takes the middle element; for even sizes this is the upper of the two middle
// values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Every player sends the same 15 words, so each round end judges the same answers.
std::vector<std::string> messages() {
    const char* words = " start tart tint stint rant art ant tan tar rat sat sit tin lint list";
    std::vector<std::string> out;
    for (int p = 0; p < kPlayers; ++p)
        out.push_back("Player" + std::to_string(10000 + p) + ":" + words);
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const fs::path folder = bench::MakeFolder();
    bench::BenchPorts base;
    NuspellEngine& engine = test::AmericanDictionary();
    // No world client is given; this benchmark captures no chat.
    Ports ports{base.dialogs, base.clock, base.random, base.pump, nullptr, &engine};
    Card card;
    card.workingDir = folder;
    BuildTables(card, ports);
    card.ThisWord = "STARTLING";
    // Each letter tile is captioned with one character of STARTLING.
    for (std::size_t i = 0; i < card.letter.size(); ++i)
        card.letter[i].caption = std::string(1, card.ThisWord[i]);
    engine.load();
    const std::vector<std::string> answers = messages();
    // The timer covers CheckAnswers and, in the live case, making the page's state and publishing
    // it, so the slowdown includes both.
    auto roundEnd = [&](bool live, LiveServer* server) {
        card.ESPList.assign(answers);
        card.RoundInProgress = 1;
        ++card.RoundNumber;
        QElapsedTimer clock;
        clock.start();
        CheckAnswers(card, ports);
        card.RoundInProgress = -1;
        if (live) {
            const std::string state = LiveJson(LiveStateOf(card, {}));
            server->publish(QByteArray::fromStdString(state));
        }
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };

    roundEnd(false, nullptr);  // the dictionary's first looks, not the round's own cost
    std::vector<double> without;
    for (int i = 0; i < kRoundEnds; ++i)
        without.push_back(roundEnd(false, nullptr));

    const long before = rssKb();
    LiveServer server;
    quint16 port = 0;
    // Port 0 lets the system choose a port. The callback reports it, and events are processed
    // until it is known.
    server.listen(QHostAddress::LocalHost, 0, [&](quint16 on, const QString&) { port = on; });
    while (port == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread readers;
    Pages pages;
    // The pages are moved to the reader thread, and open is queued onto it, so the sockets are
    // created and read on that thread.
    pages.moveToThread(&readers);
    readers.start();
    QMetaObject::invokeMethod(&pages, [&] { pages.open(port); });
    // Every page connected and given its first state.
    server.publish(R"({"stamp":0,"phase":"between"})");
    for (int waited = 0; waited < 500; ++waited) {
        {
            std::lock_guard lock(pages.mutex);
            if (static_cast<int>(pages.latencies.size()) >= kPages)
                break;
        }
        QThread::msleep(10);
    }
    // Resident memory after connecting, minus the memory before it, divided by 200 gives the cost
    // of each connection.
    const long connected = rssKb();
    {
        std::lock_guard lock(pages.mutex);
        // Receipts from the warm-up event are dropped, so only the timed updates are counted.
        pages.latencies.clear();
    }
    const std::string pad(2000, 'x');  // the size of a busy round's state
    // 50 updates sent 100 ms apart, each stamped at the moment it is sent.
    for (int u = 1; u <= kUpdates; ++u) {
        server.publish(QByteArray::fromStdString("{\"stamp\":" + std::to_string(nowNs()) +
                                                 ",\"pad\":\"" + pad + "\"}"));
        QThread::msleep(100);
    }
    // Gives the last update time to arrive before the latencies are read.
    QThread::msleep(500);
    std::vector<double> latency;
    {
        std::lock_guard lock(pages.mutex);
        for (long long ns : pages.latencies)
            latency.push_back(static_cast<double>(ns) / 1e6);
    }
    std::vector<double> with;
    for (int i = 0; i < kRoundEnds; ++i)
        with.push_back(roundEnd(true, &server));

    std::sort(latency.begin(), latency.end());
    // With all 10,000 receipts the 95th percentile is element 9,500 of the sorted list.
    const double p95 = latency.empty() ? 0 : latency[latency.size() * 95 / 100];
    // The slowdown is a percentage: 100 ms without the pages and 103 ms with them gives +3.
    const double slowdown = (median(with) / median(without) - 1) * 100;
    std::printf("pages: %d, updates: %d, received: %zu of %d\n", kPages, kUpdates, latency.size(),
                kPages * kUpdates);
    std::printf("update latency: median %.2f ms, 95th percentile %.2f ms (goal: median < 200 ms)\n",
                latency.empty() ? 0 : median(latency), p95);
    std::printf(
        "round end, %d players: %.1f ms without the page, %.1f ms with %d pages: %+.1f%% "
        "(goal: < 5%%)\n",
        kPlayers, median(without), median(with), kPages, slowdown);
    bench::Goal(!latency.empty() && median(latency) < 200 &&
                    latency.size() == static_cast<std::size_t>(kPages * kUpdates),
                "every update reaching the pages, median under 200 ms");
    bench::Goal(slowdown < 5, "the round end slowed by under 5% with the pages");
    std::printf("memory per connection: %.1f KB (both ends in this process)\n",
                static_cast<double>(connected - before) / kPages);
    // moveToThread must be called from the object's current thread, so the move back is run on the
    // reader thread and main waits for it before stopping that thread.
    QMetaObject::invokeMethod(
        &pages, [&] { pages.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    readers.quit();
    readers.wait();
    fs::remove_all(folder);
    return bench::GoalsMet();
}
