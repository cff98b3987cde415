// The card's part for the live page: see LiveView.h.
#include "ui/LiveView.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QNetworkInterface>
#include <QSettings>
#include <QTimer>

#include "core/possible/PossibleWords.h"
#include "core/results/ResultsStore.h"
#include "core/rounds/WordChoice.h"
#include "core/worldlink/WorldClient.h"
#include "ui/Lexitile.h"
#include "ui/LiveDialog.h"
#include "ui/LivePageTexts.h"

namespace {
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QByteArray resource(const char* path) {
    QFile file(path);
    // A resource that cannot be opened gives an empty body instead of an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

LiveView::LiveView(Lexitile& card, lexitile::LiveListener::Limits limits)
    : QObject(&card), card_(card), server_(limits) {
    // The menu item is added only when the card has a menu named "otheropts".
    if (auto* options = card_.findChild<QMenu*>("otheropts")) {
        QAction* item = options->addAction(QCoreApplication::translate("LiveView", "Live page..."));
        item->setObjectName("livepage");
        connect(item, &QAction::triggered, this, [this] { openDialog(); });
    }
    // Script and stylesheet are registered once here; the page itself is put at "/" in apply,
    // since its texts depend on the card's language.
    server_.putFile("/live.js", "text/javascript; charset=utf-8", resource(":/live/live.js"));
    server_.putFile("/live.css", "text/css; charset=utf-8", resource(":/live/live.css"));
    // The card calls synced after each sync; the destructor takes this callback away again.
    card_.afterSync([this] { synced(); });
}

LiveView::~LiveView() {
    card_.afterSync(nullptr);
}

void LiveView::start() {
    apply(readChoice());
}

LiveView::Choice LiveView::readChoice() const {
    // Reading and writing both open the ini file in the card's settings folder.
    QSettings file(qs(card_.card().settingsDir) + kSettingsFile, QSettings::IniFormat);
    Choice choice;
    choice.on = file.value("live/on", false).toBool();
    const int port = file.value("live/port", kDefaultPort).toInt();
    // A stored port outside 1..65535, or one that is not a number (toInt gives 0), falls back to
    // kDefaultPort: 70000 reads as 8787.
    choice.port = port > 0 && port < 65536 ? static_cast<quint16>(port) : kDefaultPort;
    choice.network = file.value("live/network", false).toBool();
    return choice;
}

void LiveView::writeChoice(const Choice& choice) const {
    QSettings file(qs(card_.card().settingsDir) + kSettingsFile, QSettings::IniFormat);
    file.setValue("live/on", choice.on);
    file.setValue("live/port", choice.port);
    file.setValue("live/network", choice.network);
}

void LiveView::apply(const Choice& choice) {
    const bool unchanged =
        choice.on == choice_.on && choice.port == choice_.port && choice.network == choice_.network;
    // An identical choice is skipped only when the server is already serving or the page is off;
    // "on, port 8787" applied again after a failed listen goes on and tries once more.
    const bool same = unchanged && (status_.serving || !choice.on);
    choice_ = choice;
    // Only a choice the host made is written: a card that never served the page leaves no file.
    if (!unchanged)
        writeChoice(choice);
    if (same)
        return;
    // Any other change closes the listener and clears the status before a possible fresh start.
    server_.close();
    status_ = {};
    if (choice.on) {
        server_.putFile("/", "text/html; charset=utf-8",
                        LivePageHtml(QByteArray(card_.card().language->code.data(),
                                                card_.card().language->code.size())));
        // Only this computer, unless the host let the network in.
        const QHostAddress where = choice.network ? QHostAddress::Any : QHostAddress::LocalHost;
        // The listener's callback sets the status: a port of 0 means not serving, and problem says
        // why.
        server_.listen(where, choice.port, [this](quint16 port, const QString& problem) {
            status_ = {port != 0, port, problem};
            if (statusChanged)
                statusChanged();
        });
        // Resetting keptSeen_, seen_ and published_ makes the next synced re-read tonight's
        // results and publish, since an empty published_ defeats its early return.
        keptSeen_ = ~std::uint64_t{0};  // tonight is read again for the page
        seen_ = {};
        published_.clear();
        synced();
    }
    // Called whether or not the page is on, so the window shows "off" or "Starting ..." at once.
    if (statusChanged)
        statusChanged();
}

QString LiveView::address() const {
    // Without network access the address is the loopback one, matching the LocalHost listener.
    QString host = "127.0.0.1";
    if (choice_.network) {
        // The first address another device on the network can reach.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
                !address.isLinkLocal()) {
                host = address.toString();
                break;
            }
        }
    }
    // The port the listener reported wins; until it reports, the chosen port is shown.
    return QString("http://%1:%2/").arg(host).arg(status_.port ? status_.port : choice_.port);
}

void LiveView::openDialog() {
    // exec blocks until the dialog closes; the dialog lives on this stack, so its destructor
    // clears statusChanged on return.
    LiveDialog dialog(*this, &card_);
    dialog.exec();
}

// After every handler and tick: the page's state, sent when it changed.
void LiveView::synced() {
    if (!choice_.on)
        return;
    const lexitile::Card& card = card_.card();
    // keptSeen_ starts at the largest 64-bit value, so the first sync after apply always counts as
    // a change.
    if (card.roundsKept != keptSeen_) {
        keptSeen_ = card.roundsKept;
        // Read once the handler is done: the scores go out first, the results file after.
        QTimer::singleShot(0, this, [this] { refreshTonight(); });
    }
    // RoundInProgress of -1 marks a round over; possibleRound_ limits the solve to once per round
    // number, and the old report is dropped at once so the page does not keep showing it.
    if (card.RoundInProgress == -1 && possibleRound_ != card.RoundNumber) {
        possibleRound_ = card.RoundNumber;
        extras_.possible.reset();
        QTimer::singleShot(0, this, [this] { refreshPossible(); });
    }
    std::string grid;
    // The grid is every tile caption in order, so any letter change alters the Seen value.
    for (const lexitile::LabelState& tile : card.letter)
        grid += tile.caption;
    const Seen now{card.RoundInProgress,
                   card.roundStarting,
                   card.timerEnabled,
                   card.RoundNumber,
                   card.lastSecondHandled,
                   card.ESPList.revision(),
                   card.RoundScore.revision(),
                   card.Banned.revision(),
                   grid,
                   card.Host,
                   extrasRevision_};
    // Nothing is rebuilt while every field of Seen matches, unless nothing has been published yet.
    if (now == seen_ && !published_.isEmpty())
        return;
    seen_ = now;
    publish();
}

void LiveView::publish() {
    const lexitile::Ports& ports = card_.ports();
    // The host name is taken from the world link whenever one is present.
    if (ports.world)
        extras_.host = ports.world->OwnAvatarName();
    const QByteArray state =
        QByteArray::fromStdString(lexitile::LiveJson(lexitile::LiveStateOf(card_.card(), extras_)));
    // Different Seen values can still give the same JSON; comparing bytes means the server sends
    // only real changes.
    if (state == published_)
        return;
    published_ = state;
    server_.publish(state);
}

void LiveView::refreshTonight() {
    // Never in the middle of a handler that lets events run while it waits.
    if (card_.handlerRunning()) {
        // Tries again every 50 ms until no handler is running.
        QTimer::singleShot(50, this, [this] { refreshTonight(); });
        return;
    }
    lexitile::Ports& ports = card_.ports();
    // Nothing is read if the page was turned off during the wait or no results store is available.
    if (!choice_.on || !ports.results || !ports.results->available())
        return;
    lexitile::ReadTonight(extras_, ports.results->tonight(), card_.card().Banned);
    // Bumping extrasRevision_ changes Seen, so the synced that follows publishes the new extras.
    ++extrasRevision_;
    synced();
}

// What was possible on the grid of the round just over, as the card's own report has it.
void LiveView::refreshPossible() {
    if (card_.handlerRunning()) {
        QTimer::singleShot(50, this, [this] { refreshPossible(); });
        return;
    }
    lexitile::Card& card = card_.card();
    lexitile::Ports& ports = card_.ports();
    // Every condition is checked again, because a new round may have started or the page been
    // turned off while this waited.
    if (!choice_.on || card.RoundInProgress != -1 || possibleRound_ != card.RoundNumber ||
        !ports.possible || ports.possible->state() != lexitile::PossibleWords::State::Ready)
        return;
    const auto solution =
        ports.possible->solve(lexitile::GridTiles(card), card.ThisWord, ports.spell);
    // An empty result leaves extras_.possible reset, so the page shows no report for that round.
    if (!solution)
        return;
    extras_.possible = lexitile::PossibleReportOf(card, *solution);
    ++extrasRevision_;
    synced();
}
