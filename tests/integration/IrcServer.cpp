/*
 * Runs a throw-away ngircd for one integration test. The constructor reserves loopback ports, lets
 * other users read the temporary folder, and with tls has openssl make a test authority and a
 * server certificate before it writes the configuration. start() launches the server and waits
 * until each port accepts a connection. An openssl failure stays in error_, and start() then
 * refuses to run. stop() ends the process, politely first and then by force, and the destructor
 * calls it.
 */
#include "integration/IrcServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <filesystem>

namespace lexitile::test {

namespace {
// Listening on port 0 makes the system pick a free port. The probe closes when it goes out of
// scope, which leaves the port for ngircd to bind.
std::uint16_t freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// ngircd drops root for "nobody", which must still read what the test wrote.
void openToAll(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    // perm_options::add keeps the bits already set and only adds these.
    fs::permissions(path, fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read,
                    fs::perm_options::add);
}

bool run(const QString& program, const QStringList& args, QString& error) {
    QProcess p;
    p.start(program, args);
    // A run fails if it takes more than 60 seconds, crashes or exits with a nonzero code. The
    // error then holds the command line and its standard error.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = program + " " + args.join(' ') + ": " + p.readAllStandardError();
        return false;
    }
    return true;
}
}  // namespace

// Polls done() between short event-loop runs, so sockets and timers keep working while it waits.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

IrcServer::IrcServer(bool tls) : tls_(tls) {
    // tlsPort_ stays 0 without tls, and start() reads 0 as a port not to probe.
    port_ = freePort();
    if (tls_)
        tlsPort_ = freePort();
    openToAll(folder_.path());
    // A certificate failure skips the configuration, and start() returns false at once.
    if (tls_ && !makeCertificates())
        return;
    writeConfig();
}

IrcServer::~IrcServer() {
    stop();
}

QString IrcServer::caFile() const {
    return QString::fromStdString((folder_ / "ca.pem").string());
}

bool IrcServer::makeCertificates() {
    const QString dir = QString::fromStdString(folder_.path().string()) + "/";
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    folder_.write("san.ext", "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    if (!run("openssl",
             QStringList{"req", "-x509"} + ec +
                 QStringList{"-keyout", dir + "ca.key", "-out", dir + "ca.pem", "-days", "2",
                             "-subj", "/CN=Lexitile Test CA"},
             error_)) {
        return false;
    }
    if (!run("openssl",
             QStringList{"req"} + ec +
                 QStringList{"-keyout", dir + "server.key", "-out", dir + "server.csr", "-subj",
                             "/CN=localhost"},
             error_)) {
        return false;
    }
    // The CA key signs the request. -CAcreateserial writes a serial file beside ca.pem.
    if (!run("openssl",
             {"x509", "-req", "-in", dir + "server.csr", "-CA", dir + "ca.pem", "-CAkey",
              dir + "ca.key", "-CAcreateserial", "-out", dir + "server.pem", "-days", "2",
              "-extfile", dir + "san.ext"},
             error_)) {
        return false;
    }
    for (const char* name : {"server.key", "server.pem", "ca.pem"})
        openToAll(folder_ / name);
    return true;
}

void IrcServer::writeConfig() {
    std::string conf =
        "[Global]\n"
        "Name = irc.lexitile.test\n"
        "Info = Lexitile test server\n"
        "AdminInfo1 = test\nAdminInfo2 = test\nAdminEMail = test@localhost\n"
        "Listen = 127.0.0.1\n"
        "Ports = " +
        std::to_string(port_) +
        "\n"
        "MotdPhrase = \"Test server\"\n"
        "[Limits]\n"
        "MaxConnectionsIP = 0\n"
        "MaxNickLength = 9\n"
        "[Options]\n"
        "PAM = no\nDNS = no\nIdent = no\n";
    if (tls_) {
        conf +=
            "[SSL]\n"
            "CertFile = " +
            (folder_ / "server.pem").string() +
            "\n"
            "KeyFile = " +
            (folder_ / "server.key").string() +
            "\n"
            "Ports = " +
            std::to_string(tlsPort_) + "\n";
    }
    folder_.write("ngircd.conf", conf);
    openToAll(folder_ / "ngircd.conf");
}

bool IrcServer::start() {
    if (!error_.isEmpty())
        return false;
    // A restart reuses the same ports and configuration, so clients reconnect to the same address.
    stop();
    process_ = std::make_unique<QProcess>();
    // Merged channels let readAll() below report stderr too.
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // -n keeps ngircd in the foreground, so QProcess owns it and stop() can end it.
    process_->start("ngircd",
                    {"-n", "-f", QString::fromStdString((folder_ / "ngircd.conf").string())});
    if (!process_->waitForStarted(10000)) {
        error_ = "ngircd did not start: " + process_->errorString();
        return false;
    }
    // Ready once it accepts a connection on every port.
    const bool ready = WaitUntil(
        [this] {
            for (const std::uint16_t port : {port_, tlsPort_}) {
                if (port == 0)
                    continue;
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port);
                // Any port that is not accepting yet fails this attempt. WaitUntil retries for up
                // to 15 seconds.
                if (!probe.waitForConnected(200))
                    return false;
            }
            return true;
        },
        15000);
    if (!ready)
        error_ = "ngircd is not listening: " + process_->readAll();
    return ready;
}

void IrcServer::stop() {
    if (!process_)
        return;
    // kill() follows only if the process outlives five seconds after terminate().
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
    // Clearing the pointer makes a second stop() do nothing.
    process_.reset();
}

}  // namespace lexitile::test
