// Discord as players feel it, against the loopback stand-in of Discord: how soon an answer's
// acknowledgement leaves the card with 30 players answering at once (median over 1,000; goal:
// at most 100 ms), and how many requests the scores of a round with 200 players cost (goal:
// at most 3).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchTiming.h"
#include "core/game/RoundEnd.h"
#include "core/game/StartUp.h"
#include "core/rounds/Countdown.h"
#include "core/rounds/RoundStart.h"
#include "engines/NuspellEngine.h"
#include "engines/network/DiscordWorld.h"
#include "integration/discord/DiscordStandIn.h"
#include "support/ChooseInOrder.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;

namespace {

const QString kGuild = "100000000000000001";
const QString kChannel = "100000000000000011";

// Polls done, handling Qt events for up to 20 ms and sleeping 1 ms between checks, and returns
// false once timeoutMs has passed. With a predicate that is never true it is a pause that keeps
// events flowing.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

int acknowledgements() {
    test::DiscordStandIn discord;
    if (!discord.start()) {
        std::fprintf(stderr, "no stand-in: %s\n", qPrintable(discord.error()));
        return 1;
    }
    DiscordWorld world;
    world.connectTo(discord.token(), kGuild, kChannel);
    if (!waitUntil([&] { return world.state() == DiscordWorld::State::InChannel; }, 15000))
        return 1;
    world.RoundOpened(1);
    QStringList ids;
    // Thirty answers at the same moment, then a quarter of a second before the next thirty:
    // players answer at a person's pace, not a thousand a second.
    for (int sent = 0; sent < 1000; sent += 30) {
        // 1,000 answers go out in 34 bursts: 33 of 30 and a last one of 10. Each burst's ids are
        // kept so their acknowledgement times can be looked up.
        ids += discord.answerTogether(std::min(30, 1000 - sent), "start tart tint rant", sent);
        waitUntil([] { return false; }, 250);
    }
    QJsonObject responses;
    waitUntil(
        [&] {
            responses = discord.state().value("responses").toObject();
            return responses.size() >= ids.size();
        },
        30000);
    std::vector<double> ms;
    for (const QString& id : ids)
        ms.push_back(responses.value(id).toObject().value("ms").toDouble(1e9));
    // After sorting, the median is at index size/2 and the 90th percentile at size*9/10: 500 and
    // 900 for 1,000 answers.
    std::sort(ms.begin(), ms.end());
    std::printf(
        "Acknowledgements of %zu answers, 30 players at once: median %.1f ms, 90th percentile "
        "%.1f ms, from the interaction leaving the stand-in to its reply arriving there "
        "(goal: median at most 100 ms)\n",
        ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
    bench::Goal(ms[ms.size() / 2] <= 100, "acknowledgements within 100 ms (median)");
    return 0;
}

// Forty groups of five answers make 200 players for one round, run on the fake clock; the count is
// of scores messages posted to the channel.
int scoresOfTwoHundred() {
    test::DiscordStandIn discord;
    if (!discord.start())
        return 1;
    test::TempFolder work;
    test::FakeWorld ports;
    DiscordWorld world;
    NuspellEngine speller{{.folders = {}, .preferred = "en_US"}};
    ports.ports.world = &world;
    ports.ports.spell = &speller;
    // The card's waits pump Qt events, so the Discord traffic keeps moving while the card itself
    // is waiting.
    ports.pump.onPump = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); };
    Card card;
    card.workingDir = work.path();
    card.settingsDir = work.path().string() + "/";
    StartUp(card, ports.ports);
    // A one-minute round, so the countdown reaches its end around the 60th simulated second.
    card.TimeLimitText = "1";
    world.connectTo(discord.token(), kGuild, kChannel);
    if (!waitUntil([&] { return world.state() == DiscordWorld::State::InChannel; }, 15000))
        return 1;
    test::ChooseInOrder(card, ports.ports, ports.random, "startling");
    ShowWordClick(card, ports.ports);
    // Forty groups of five with words of their own, so the scores spread over many lines.
    const char* words[] = {"start", "tart",   "tint",    "rant", "stilt", "sting",
                           "salt",  "trails", "lasting", "gnat", "stain", "startling"};
    for (int group = 0; group < 40; ++group) {
        QString answer;
        // Bits 3 to 14 of (group + 1) * 2654435761, wrapping as unsigned, choose the words; shift
        // binds tighter than &. Group 0 gives tart, tint, stilt, sting, lasting, gnat, stain and
        // startling. A group choosing none sends "tart".
        for (int bit = 0; bit < 12; ++bit) {
            if ((group + 1) * 2654435761u >> (bit + 3) & 1)
                answer += QString(words[bit]) + " ";
        }
        discord.answerTogether(5, answer.isEmpty() ? "tart" : answer, group * 5);
    }
    waitUntil([&] { return world.lines().size() > 200; }, 30000);
    int before = 0;
    // Moves the fake clock one second at a time, handling events and then ticking the countdown,
    // until the round ends or 400 seconds pass.
    for (int second = 1; card.RoundInProgress == 1 && second < 400; ++second) {
        ports.clock.advance(1.0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // At the time limit the queue is drained and the post count is taken, so only requests
        // from the round's last second on are counted.
        if (second == 60) {
            waitUntil([&] { return world.LinesWaiting() == 0; }, 10000);
            before = discord.state().value("message_posts").toInt();
        }
        MyTimerTick(card, ports.ports);
    }
    waitUntil([&] { return world.LinesWaiting() == 0; }, 30000);
    const QJsonObject state = discord.state();
    const QJsonArray messages = state.value("messages").toObject().value(kChannel).toArray();
    int scores = 0;
    qsizetype lines = 0, characters = 0;
    bool inScores = false;
    // Every message from the first one holding "Scores for Round" onward counts as a scores
    // message, including any posted after the scores.
    for (const QJsonValue& m : messages) {
        inScores = inScores || m.toString().contains("Scores for Round");
        if (inScores) {
            ++scores;
            lines += m.toString().count('\n') + 1;
            characters += m.toString().size();
        }
    }
    std::printf(
        "End of a round with %d Discord players: %d requests from the last second on, %d of "
        "them messages holding the scores (%lld lines, %lld characters; goal: at most 3)\n",
        card.TotalScore.count(), state.value("message_posts").toInt() - before, scores,
        static_cast<long long>(lines), static_cast<long long>(characters));
    bench::Goal(scores <= 3, "the scores of 200 players in at most 3 messages");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int a = acknowledgements();
    const int b = scoresOfTwoHundred();
    // The first setup failure decides the exit code; only when both parts ran do the goals decide
    // it.
    return a != 0 ? a : b != 0 ? b : bench::GoalsMet();
}
