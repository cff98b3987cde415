// The live page's server on loopback: what a browser is answered, hostile names in the state,
// the cap on connections, a reader who never reads, and a card that restarts under an open
// page.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <memory>
#include <vector>

#include "core/game/LiveState.h"
#include "core/text/JsonText.h"
#include "engines/network/LiveServer.h"
#include "live/LiveClient.h"

using namespace lexitile;
using lexitile::test::LiveClient;
using lexitile::test::WaitUntil;

namespace {

// A server listening on a free loopback port.
struct Serving {
    // listen answers through the callback rather than by return: on success it gives the port
    // bound, on failure port stays 0 and `problem` holds the reason.
    explicit Serving(LiveListener::Limits limits = {}, quint16 at = 0) : server(limits) {
        server.listen(QHostAddress::LocalHost, at, [this](quint16 on, const QString& why) {
            port = on;
            problem = why;
            answered = true;
        });
        // Construction blocks up to 5 s for that answer, then registers a page at "/".
        WaitUntil([this] { return answered; });
        server.putFile("/", "text/html; charset=utf-8", "<p>page</p>");
    }
    LiveServer server;
    quint16 port = 0;
    QString problem;
    bool answered = false;
};

// This sends one request and gathers bytes until the server closes the connection, plus whatever
// is left after closing; if no close comes within 5 s, only what had arrived is returned.
QByteArray answerTo(quint16 port, const QByteArray& request) {
    LiveClient client(port);
    EXPECT_TRUE(client.ask(request));
    WaitUntil([&] {
        client.received += client.socket.readAll();
        return client.closed();
    });
    return client.received + client.socket.readAll();
}

TEST(LiveServer, AnswersReadingOnlyAndRefusesTheRest) {
    Serving serving;
    ASSERT_NE(serving.port, 0) << serving.problem.toStdString();
    // publish sets the state that GET /state returns.
    serving.server.publish(R"({"phase":"between"})");
    struct Case {
        QByteArray request;
        QByteArray status;
    };
    // Query strings still reach the page; write methods get 405; paths outside the registered
    // files, including traversal, get 404; an unparsable request line gets 400; a 9000-byte header
    // gets 431.
    const std::vector<Case> cases = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200 OK"},
        {"GET /?overlay=1&scale=2 HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK"},
        {"POST /state HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.1 405"},
        {"DELETE / HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
        {"GET /../../etc/passwd HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"GET /lexitile.sqlite HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400"},
        {"GET / HTTP/1.1\r\nX-Long: " + QByteArray(9000, 'a') + "\r\n\r\n", "HTTP/1.1 431"},
    };
    for (const Case& c : cases) {
        const QByteArray answer = answerTo(serving.port, c.request);
        EXPECT_TRUE(answer.startsWith(c.status))
            << c.request.left(40).toStdString() << " -> " << answer.left(60).toStdString();
        // Every answer, errors included, must carry the restrictive policy header.
        EXPECT_TRUE(answer.contains("Content-Security-Policy: default-src 'none'"));
    }
    // Nothing asked changed what the page shows.
    const QByteArray state = answerTo(serving.port, "GET /state HTTP/1.1\r\n\r\n");
    // The state still ends with what was published, so none of the POST or DELETE requests changed
    // it.
    EXPECT_TRUE(state.endsWith(R"({"phase":"between"})")) << state.toStdString();
}

TEST(LiveServer, HostileNamesArriveAsPlainText) {
    // The NUL name is built with an explicit length of 8 so the byte after it is kept.
    const std::vector<std::string> names = {"<script>alert(1)</script>",
                                            "</script><img src=x onerror=alert(1)>",
                                            "\"quoted\" \\",
                                            "Zo\xC3\xAB & \xE2\x80\xA8 line",
                                            std::string("nul\0byte", 8),
                                            "ctrl\x01\x1f",
                                            "broken \xC3 utf-8 \xFF"};
    LiveState state;
    state.phase = LivePhase::Results;
    for (const std::string& name : names)
        state.scores.push_back({name, 7});
    state.host = names[1];
    Serving serving;
    LiveClient client(serving.port);
    ASSERT_TRUE(client.stream());
    // The serialised state is checked before it is sent.
    const QByteArray json = QByteArray::fromStdString(LiveJson(state));
    // Nothing in it can end a script element or begin markup, wherever a page puts it.
    EXPECT_FALSE(json.contains('<'));
    EXPECT_FALSE(json.contains('>'));
    EXPECT_FALSE(json.contains('&'));
    serving.server.publish(json);
    ASSERT_TRUE(WaitUntil([&] {
        client.take();
        return !client.events.empty() && client.events.back().contains("scores");
    }));
    const QJsonObject got = client.events.back();
    EXPECT_EQ(got["host"].toString().toStdString(), names[1]);
    const QJsonArray scores = got["scores"].toArray();
    ASSERT_EQ(scores.size(), static_cast<qsizetype>(names.size()));
    // `i + 1 < size` stops before the last name, whose malformed bytes are expected to arrive as
    // replacement characters instead of as written.
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        EXPECT_EQ(scores[static_cast<qsizetype>(i)]["name"].toString().toStdString(), names[i]);
    EXPECT_EQ(scores.last()["name"].toString(), QString::fromUtf8("broken \uFFFD utf-8 \uFFFD"));
}

// Each of the five pages waits for "retry:" so the server has taken its stream before the next
// connects; the sixth then pushes out clients[0], which connected first and has heard nothing
// since.
TEST(LiveServer, ANewcomerPastTheCapClosesTheConnectionQuietLongest) {
    LiveListener::Limits limits;
    limits.connections = 5;
    Serving serving(limits);
    std::vector<std::unique_ptr<LiveClient>> clients;
    for (int i = 0; i < 5; ++i) {
        clients.push_back(std::make_unique<LiveClient>(serving.port));
        ASSERT_TRUE(clients.back()->stream());
        ASSERT_TRUE(WaitUntil([&] {
            clients.back()->take();
            return clients.back()->received.contains("retry:");
        }));
    }
    LiveClient newcomer(serving.port);
    ASSERT_TRUE(newcomer.stream());
    ASSERT_TRUE(WaitUntil([&] {
        newcomer.take();
        return newcomer.received.contains("retry:");
    }));
    EXPECT_TRUE(WaitUntil([&] { return clients[0]->closed(); }));
    // The others stay, and hear the next state.
    serving.server.publish(R"({"phase":"round"})");
    for (std::size_t i = 1; i < clients.size(); ++i) {
        EXPECT_TRUE(WaitUntil([&] {
            clients[i]->take();
            return !clients[i]->events.empty();
        })) << i;
        EXPECT_FALSE(clients[i]->closed()) << i;
    }
}

TEST(LiveServer, AReaderWhoNeverReadsIsDroppedAndTheOthersKeepUp) {
    Serving serving;
    // The kernel receive buffer and Qt's read buffer are both kept at 4096 bytes, so the server's
    // writes to this client pile up on its side.
    LiveClient stuck(serving.port, 4096);
    stuck.socket.setReadBufferSize(4096);  // and nothing more is taken off the kernel
    ASSERT_TRUE(stuck.stream());
    LiveClient reading(serving.port);
    ASSERT_TRUE(reading.stream());
    ASSERT_TRUE(WaitUntil([&] {
        reading.take();
        return reading.received.contains("retry:");
    }));
    // States of 16 KB, each different, far more than the kernel's buffers and the backlog
    // allowed hold; the reading page gets every one, in order.
    const int published = 600;
    // 600 states of 16 KB make about 9.6 MB in all.
    for (int n = 0; n < published; ++n) {
        serving.server.publish(QByteArray(R"({"n":)") + QByteArray::number(n) + R"(,"pad":")" +
                               QByteArray(16 * 1024, 'x') + "\"}");
        // At the pace of a card's changes, many times faster.
        WaitUntil([] { return false; }, 5);
        reading.take();
    }
    EXPECT_TRUE(WaitUntil(
        [&] {
            reading.take();
            return static_cast<int>(reading.events.size()) == published;
        },
        20000))
        << reading.events.size() << " of " << published;
    // The value of n at each index must equal the index, so no state was dropped, duplicated or
    // reordered for the reading page.
    for (int i = 0; i < static_cast<int>(reading.events.size()); ++i)
        ASSERT_EQ(reading.events[static_cast<std::size_t>(i)]["n"].toInt(), i);
    EXPECT_FALSE(reading.closed());
    // The stuck one, read at last, finds it was let go long before the end.
    stuck.socket.setReadBufferSize(0);
    EXPECT_TRUE(WaitUntil(
        [&] {
            stuck.take();
            return stuck.closed();
        },
        20000));
    stuck.take();
    // Fewer than 300 of the 600 states reached the stuck page.
    EXPECT_LT(stuck.events.size(), std::size_t{published / 2});
}

TEST(LiveServer, APageWaitsThroughARestartOfTheCardAndFollowsTheNewOne) {
    auto first = std::make_unique<Serving>();
    const quint16 port = first->port;
    first->server.publish(R"({"phase":"round","round":3})");
    LiveClient page(port);
    ASSERT_TRUE(page.stream());
    ASSERT_TRUE(WaitUntil([&] {
        page.take();
        return !page.events.empty();
    }));
    // The event stream's retry field tells a browser to reconnect after 2000 ms.
    EXPECT_TRUE(page.received.contains("retry: 2000")) << "the page is told to come back";
    // Destroying the Serving destroys its server, which must close the open page.
    first.reset();  // the card closes
    EXPECT_TRUE(WaitUntil([&] { return page.closed(); }));
    // A new card on the same port; the page asks again as a browser's event stream does.
    Serving second({}, port);
    ASSERT_EQ(second.port, port) << second.problem.toStdString();
    second.server.publish(R"({"phase":"between","round":0})");
    LiveClient again(port);
    ASSERT_TRUE(again.stream());
    ASSERT_TRUE(WaitUntil([&] {
        again.take();
        return !again.events.empty();
    }));
    EXPECT_EQ(again.events.front()["phase"].toString(), "between");
}

TEST(LiveServer, APortInUseIsToldNotTaken) {
    Serving first;
    // A second listen on a port already bound must fail through the callback, leaving port 0 and a
    // reason.
    Serving second({}, first.port);
    EXPECT_EQ(second.port, 0);
    EXPECT_FALSE(second.problem.isEmpty());
}

}  // namespace
