#pragma once

#include <QProcess>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "support/TempFolder.h"

namespace lexitile::test {

// Debian's ngircd on loopback ports with a throw-away configuration: a real IRC server for
// one test. With tls, it also listens with a certificate signed by a test authority.
class IrcServer {
public:
    explicit IrcServer(bool tls = false);
    ~IrcServer();

    // Starts (again, on the same ports); false with the server's output in error() when not.
    bool start();
    void stop();

    std::uint16_t port() const { return port_; }
    std::uint16_t tlsPort() const { return tlsPort_; }
    QString caFile() const;
    const QString& error() const { return error_; }

private:
    bool makeCertificates();
    void writeConfig();

    TempFolder folder_;
    bool tls_;
    std::uint16_t port_ = 0;
    std::uint16_t tlsPort_ = 0;
    std::unique_ptr<QProcess> process_;
    QString error_;
};

// Waits, running Qt's events, until done() is true; false after the timeout.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace lexitile::test
