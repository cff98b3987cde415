#pragma once

// The card's part for the live page (Options > "Live page..."): the host's choices
// (lexitile-live.ini in the settings folder: on or off, the port, whether other devices may
// open it), the server (LiveServer, on a thread of its own), and what it shows: after each
// handler and tick the card's state is made into the page's (LiveStateOf) and sent when it
// changed. Tonight's results and what was possible are read only when a round is kept or over.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "core/game/LiveState.h"
#include "engines/network/LiveServer.h"

class Lexitile;

class LiveView : public QObject {
public:
    static constexpr const char* kSettingsFile = "lexitile-live.ini";
    static constexpr quint16 kDefaultPort = 8787;

    struct Choice {
        bool on = false;
        quint16 port = kDefaultPort;
        bool network = false;  // every interface, not only this computer
    };
    // Where the server stands, for the window: the address to open, or why there is none.
    struct Status {
        bool serving = false;
        quint16 port = 0;
        QString problem;
    };

    explicit LiveView(Lexitile& card, lexitile::LiveListener::Limits limits = {});
    ~LiveView() override;

    // Serves the page when the host left it on.
    void start();
    // Options > "Live page...".
    void openDialog();
    void apply(const Choice& choice);

    const Choice& choice() const { return choice_; }
    const Status& status() const { return status_; }
    // The page's address for people: this computer's, or its address on the network.
    QString address() const;
    // Called whenever the status changes.
    std::function<void()> statusChanged;

private:
    void synced();
    void refreshTonight();
    void refreshPossible();
    void publish();
    Choice readChoice() const;
    void writeChoice(const Choice& choice) const;

    Lexitile& card_;
    lexitile::LiveServer server_;
    Choice choice_;
    Status status_;
    lexitile::LiveExtras extras_;
    // What the page's state was last made from, so an unchanged card costs nothing.
    using Seen = std::tuple<int, bool, bool, int, int, std::uint64_t, std::uint64_t, std::uint64_t,
                            std::string, std::string, int>;
    Seen seen_{};
    std::uint64_t keptSeen_ = ~std::uint64_t{0};
    int possibleRound_ = -1;
    int extrasRevision_ = 0;
    QByteArray published_;
};
