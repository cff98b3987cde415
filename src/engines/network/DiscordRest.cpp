/*
 * Queues HTTP requests by route name and keeps at most one request of each route on the wire, so a
 * route's requests are answered in the order they were given. send appends to the route's queue
 * and calls pump. pump starts every idle route whose hold has passed and arms the single-shot
 * wake_ timer for the earliest hold still ahead. finished reads the rate-limit headers; on a 429,
 * no status or a 5xx it leaves the request at the front for another try, otherwise it pops it,
 * runs its callback and pumps again. Every hold is in milliseconds on clock_, which the
 * constructor starts; routes that Discord maps to one bucket share that bucket's hold.
 */
#include "engines/network/DiscordRest.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <cmath>

namespace lexitile {

namespace {
// Discord asks every bot to say what it is.
const char* const kUserAgent = "DiscordBot (https://lexitile.invalid, 1.0)";

// Rounds up, so a wait is never cut short: 0.0004 s gives 1 ms and 1.2345 s gives 1235 ms.
qint64 millis(double seconds) {
    return static_cast<qint64>(std::ceil(seconds * 1000));
}
}  // namespace

DiscordRest::DiscordRest() {
    clock_.start();
    wake_.setSingleShot(true);
    QObject::connect(&wake_, &QTimer::timeout, &context_, [this] { pump(); });
}

DiscordRest::~DiscordRest() {
    clear();
}

// Each reply is disconnected from context_ before it is aborted, so its finished handler never
// runs. Queued requests go with routes_ and their done callbacks are never called. The
// route-to-bucket names in bucketOf_ stay; only the holds are cleared.
void DiscordRest::clear() {
    // Replies under way are dropped with their requests.
    for (QNetworkReply* reply : manager_.findChildren<QNetworkReply*>()) {
        reply->disconnect(&context_);
        reply->abort();
        reply->deleteLater();
    }
    routes_.clear();
    bucketHeld_.clear();
    globalHeld_ = 0;
}

std::size_t DiscordRest::pending() const {
    std::size_t n = 0;
    for (const auto& [name, route] : routes_)
        n += route.queue.size();
    return n;
}

void DiscordRest::send(const QByteArray& method, const QString& path, const QString& route,
                       const QJsonDocument& body, Done done) {
    routes_[route].queue.push_back({method, path, body, std::move(done)});
    pump();
}

// The latest of the route's own hold, the global hold and the hold of the route's bucket. For
// example, a route at 0 and global at 0 whose bucket holds to 5200 waits until 5200.
qint64 DiscordRest::heldUntil(const QString& routeName, const Route& route) const {
    qint64 until = std::max(route.heldUntil, globalHeld_);
    if (auto b = bucketOf_.find(routeName); b != bucketOf_.end()) {
        if (auto h = bucketHeld_.find(b->second); h != bucketHeld_.end())
            until = std::max(until, h->second);
    }
    return until;
}

// Idle routes with empty queues are erased here, so routes_ only keeps routes with work. A busy
// route has one reply out and is skipped, which is what keeps its order.
void DiscordRest::pump() {
    qint64 next = -1;
    for (auto it = routes_.begin(); it != routes_.end();) {
        Route& route = it->second;
        if (route.queue.empty() && !route.busy) {
            it = routes_.erase(it);
            continue;
        }
        if (!route.busy && !route.queue.empty()) {
            const qint64 until = heldUntil(it->first, route);
            if (until <= now())
                start(it->first, route);
            else if (next < 0 || until < next)
                next = until;
        }
        ++it;
    }
    // now() can pass the earliest hold between the loop and this line; the floor of 1 ms keeps the
    // delay positive so the timer still fires and pumps again.
    if (next >= 0)
        wake_.start(static_cast<int>(std::max<qint64>(1, next - now())));
}

// The request stays at the front of its queue until finished decides to pop it, so a retry sends
// the very same request. sent_ counts every try, retries included.
void DiscordRest::start(const QString& routeName, Route& route) {
    const Request& request = route.queue.front();
    QUrl url = base_;
    url.setPath(base_.path() + request.path);
    QNetworkRequest http(url);
    http.setRawHeader("Authorization", "Bot " + token_.toUtf8());
    http.setRawHeader("User-Agent", kUserAgent);
    http.setTransferTimeout(30000);
    QByteArray data;
    if (!request.body.isNull()) {
        http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        data = request.body.toJson(QJsonDocument::Compact);
    }
    route.busy = true;
    ++sent_;
    // A GET with no body goes through get(); any other method goes through sendCustomRequest, with
    // an empty body when the document is null.
    QNetworkReply* reply = request.body.isNull() && request.method == "GET"
                               ? manager_.get(http)
                               : manager_.sendCustomRequest(http, request.method, data);
    QObject::connect(reply, &QNetworkReply::finished, &context_,
                     [this, routeName, reply] { finished(routeName, reply); });
}

// The route lookup covers a route that clear() has removed since the request went out. Status 0
// means no HTTP answer at all.
void DiscordRest::finished(const QString& routeName, QNetworkReply* reply) {
    reply->deleteLater();
    auto it = routes_.find(routeName);
    if (it == routes_.end())
        return;
    Route& route = it->second;
    route.busy = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    const QJsonDocument body = QJsonDocument::fromJson(bytes);

    // The bucket's own count: when none is left, the route waits for the reset.
    const QByteArray bucket = reply->rawHeader("X-RateLimit-Bucket");
    if (!bucket.isEmpty())
        bucketOf_[routeName] = QString::fromLatin1(bucket);
    const QByteArray remaining = reply->rawHeader("X-RateLimit-Remaining");
    const QByteArray resetAfter = reply->rawHeader("X-RateLimit-Reset-After");
    // Only an exhausted count holds the route: remaining 0 with Reset-After 2.5 holds the route,
    // and its bucket when one is named, until now + 2500 ms.
    if (!remaining.isEmpty() && remaining.toInt() == 0 && !resetAfter.isEmpty()) {
        const qint64 until = now() + millis(resetAfter.toDouble());
        route.heldUntil = until;
        if (!bucket.isEmpty())
            bucketHeld_[QString::fromLatin1(bucket)] = until;
    }

    if (status == 429) {
        const QJsonObject limit = body.object();
        // retry_after from the JSON body comes first and the Retry-After header is the fallback.
        // The wait is at least 0.05 s, so a 429 is never tried again at once.
        double wait = limit.value("retry_after").toDouble(-1);
        if (wait < 0)
            wait = reply->rawHeader("Retry-After").toDouble();
        const qint64 until = now() + millis(std::max(wait, 0.05));
        const bool global = limit.value("global").toBool() ||
                            reply->rawHeader("X-RateLimit-Global").toLower() == "true";
        // A global limit holds every route; otherwise the route keeps the later of its two holds.
        if (global)
            globalHeld_ = until;
        else
            route.heldUntil = std::max(route.heldUntil, until);
        pump();  // the same request, first in its queue, goes again when the wait is over
        return;
    }
    // The route's own backoff picks the pause, and a success resets it.
    if (status == 0 || status >= 500) {
        // No answer, or Discord's own trouble: the request is tried again, waiting longer
        // each time.
        route.heldUntil = now() + millis(route.retry.next());
        pump();
        return;
    }
    route.retry.reset();
    Request request = std::move(route.queue.front());
    route.queue.pop_front();
    Reply answer{status, body, {}};
    // For a 400 or above, Discord's message is the error; with no message it reads, for example,
    // "HTTP 404".
    if (status >= 400) {
        answer.error = body.object().value("message").toString();
        if (answer.error.isEmpty())
            answer.error = QString("HTTP %1").arg(status);
    }
    if (request.done)
        request.done(answer);
    pump();
}

}  // namespace lexitile
