// A throw-away PostgreSQL cluster: see PgCluster.h.
#include "integration/community/PgCluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engines/community/PgConnection.h"

namespace lexitile::test {

namespace {
namespace fs = std::filesystem;

// Binds a loopback socket to port 0 so the kernel picks a free port, then reads the chosen port
// back with getsockname. The socket is closed before returning, so the port is free only at that
// moment. The result is 0 when bind or getsockname fails.
int freePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// The server's programs: the Debian package keeps them off the PATH.
std::string serverProgram(const char* name) {
    // LEXITILE_PG_BIN is a string macro fixed at build time. The name is joined after a slash, so
    // "initdb" becomes "<bin folder>/initdb".
    return std::string(LEXITILE_PG_BIN) + "/" + name;
}

// Where each cluster's folder is noted for the clean-up step.
fs::path clusterList() {
    // When the environment variable is set, it names the list file; otherwise the file sits in the
    // system temp folder.
    const char* list = std::getenv("LEXITILE_PG_CLUSTERS");
    return list ? fs::path(list) : fs::temp_directory_path() / "lexitile-pg-clusters.txt";
}
}  // namespace

// Makes four 32-bit draws from std::random_device, each printed as eight zero-padded hex digits,
// for 32 characters in all. hex holds 9 chars so snprintf has room for the terminating NUL.
std::string RandomPassword() {
    std::random_device device;
    std::string out;
    char hex[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(hex, sizeof hex, "%08x", device());
        out += hex;
    }
    return out;
}

// The steps run in order: temp folder, clean-up list entry, password file, initdb, appended
// settings, start. A failure before start sets error_ and returns early, leaving running_ false
// and port_ 0.
PgCluster::PgCluster() {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/lexitile-pg-XXXXXX";
    if (!::mkdtemp(pattern)) {
        error_ = "mkdtemp failed";
        return;
    }
    folder_ = pattern;
    data_ = folder_ / "data";
    {
        // The path is appended before initdb runs, so the clean-up step sees the folder even if a
        // later step fails.
        std::ofstream list(clusterList(), std::ios::app);
        list << data_.string() << '\n';
    }
    adminPassword_ = RandomPassword();
    const fs::path passwordFile = folder_ / "pw";
    {
        std::ofstream out(passwordFile);
        out << adminPassword_ << '\n';
    }
    // Owner-only permissions: when run as root, the owner becomes postgres after the chown below.
    fs::permissions(passwordFile, fs::perms::owner_read | fs::perms::owner_write);
    // As root, runAsServer runs initdb as postgres, which must be able to write under folder_ and
    // read the password file; both are handed to that user first.
    if (::geteuid() == 0) {
        // The server runs as postgres: the folder is given to it.
        const passwd* pg = ::getpwnam("postgres");
        if (!pg || ::chown(folder_.c_str(), pg->pw_uid, pg->pw_gid) != 0 ||
            ::chown(passwordFile.c_str(), pg->pw_uid, pg->pw_gid) != 0) {
            error_ = "no postgres user to run the server as";
            return;
        }
    }
    const bool made = runAsServer({serverProgram("initdb"), "--pgdata=" + data_.string(),
                                   "--username=lexitile_admin", "--auth=scram-sha-256",
                                   "--pwfile=" + passwordFile.string(), "--encoding=UTF8",
                                   "--locale=C", "--no-sync"});
    // Removed whether or not initdb succeeded; the password lives on only in adminPassword_.
    fs::remove(passwordFile);
    if (!made) {
        error_ = "initdb failed";
        return;
    }
    port_ = freePort();
    {
        // fsync off: the tests kill the server, never the machine. Commits stay synchronous,
        // so a commit the card was told of survives the kill.
        std::ofstream conf(data_ / "postgresql.conf", std::ios::app);
        conf << "port = " << port_ << "\nlisten_addresses = '127.0.0.1'\n"
             << "unix_socket_directories = ''\nfsync = off\nfull_page_writes = off\n"
             << "max_connections = 40\n";
    }
    start();
}

// The server is stopped only when postmaster.pid exists, that is, when one may still be running.
// remove_all takes an error_code, so the destructor does not throw on a failed removal.
PgCluster::~PgCluster() {
    if (!data_.empty() && fs::exists(data_ / "postmaster.pid"))
        kill();
    std::error_code ignored;
    if (!folder_.empty())
        fs::remove_all(folder_, ignored);
}

// argv is taken by value so the runuser prefix can be inserted without touching the caller's
// vector. STDOUT_FILENO is silenced; stderr still reaches the test's output.
bool PgCluster::runAsServer(std::vector<std::string> argv) {
    if (::geteuid() == 0)
        argv.insert(argv.begin(), {"/usr/sbin/runuser", "-u", "postgres", "--"});
    // The server's chatter goes to its log, not the test's output.
    return RunQuietly(std::move(argv), STDOUT_FILENO);
}

// The char* pointers point into argv's own strings, so argv must outlive execv. args ends with
// nullptr, as execv requires. Returns true only if fork succeeded, waitpid reaped this child, and
// the child exited normally with status 0.
bool RunQuietly(std::vector<std::string> argv, int silenced) {
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    // What this process has buffered is written once, not again by the child.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        // The silenced descriptor is redirected only if /dev/null opens; otherwise the program
        // runs with that output untouched.
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            ::dup2(null, silenced);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// With --wait, pg_ctl blocks until the server accepts connections or 60 seconds pass. The hosts
// role is created only on the first successful start; after kill() and start() it already exists.
// If CREATE ROLE fails, the server keeps running but start returns false with the message in
// error_.
bool PgCluster::start() {
    running_ = runAsServer({serverProgram("pg_ctl"), "--pgdata=" + data_.string(),
                            "--log=" + (folder_ / "server.log").string(), "--wait", "--timeout=60",
                            "start"});
    if (!running_) {
        error_ = "pg_ctl start failed";
        return false;
    }
    // Cleared first because sql() writes into error_ only on failure; a success leaves it
    // untouched.
    error_.clear();
    // The role every host's login is a member of: it owns the community's tables.
    if (!hostsRoleMade_) {
        sql("postgres", "CREATE ROLE lexitile_hosts NOLOGIN", &error_);
        hostsRoleMade_ = error_.empty();
    }
    return error_.empty();
}

bool PgCluster::kill() {
    // running_ is cleared before the stop, whether or not pg_ctl succeeds. Immediate mode stops
    // without a checkpoint.
    running_ = false;
    return runAsServer({serverProgram("pg_ctl"), "--pgdata=" + data_.string(), "--mode=immediate",
                        "--wait", "stop"});
}

// The certificate and key are copied into the cluster's folder so they can be given to postgres. A
// copy or chown failure returns false before postgresql.conf is touched. The ssl lines take effect
// only through the restart at the end; start is skipped if kill fails.
bool PgCluster::useTls(const fs::path& certificate, const fs::path& key) {
    const fs::path ownCertificate = folder_ / "server.crt";
    const fs::path ownKey = folder_ / "server.key";
    std::error_code error;
    fs::copy_file(certificate, ownCertificate, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::copy_file(key, ownKey, fs::copy_options::overwrite_existing, error);
    if (error)
        return false;
    // The server refuses a key others may read.
    fs::permissions(ownKey, fs::perms::owner_read | fs::perms::owner_write);
    if (::geteuid() == 0) {
        const passwd* pg = ::getpwnam("postgres");
        if (!pg || ::chown(ownCertificate.c_str(), pg->pw_uid, pg->pw_gid) != 0 ||
            ::chown(ownKey.c_str(), pg->pw_uid, pg->pw_gid) != 0)
            return false;
    }
    {
        std::ofstream conf(data_ / "postgresql.conf", std::ios::app);
        conf << "ssl = on\nssl_cert_file = '" << ownCertificate.string() << "'\nssl_key_file = '"
             << ownKey.string() << "'\n";
    }
    return kill() && start();
}

// The last field is a libpq sslmode: the superuser never uses TLS, while hosts use "prefer", so
// they pick up TLS once useTls has turned it on.
CommunitySettings PgCluster::admin(const std::string& database) const {
    return {"127.0.0.1", port_, database, "lexitile_admin", adminPassword_, "disable"};
}

// Searches hosts_ linearly so a name already made keeps its first password; the database can
// differ from call to call. A new name gets a random password and a login role inside
// lexitile_hosts, and is recorded in hosts_.
CommunitySettings PgCluster::host(const std::string& name, const std::string& database) {
    for (const auto& [known, password] : hosts_) {
        if (known == name)
            return {"127.0.0.1", port_, database, name, password, "prefer"};
    }
    const std::string password = RandomPassword();
    // Roles are the cluster's; names come from the tests, never from outside.
    sql("postgres",
        "CREATE ROLE " + name + " LOGIN PASSWORD '" + password + "' IN ROLE lexitile_hosts");
    hosts_.emplace_back(name, password);
    return {"127.0.0.1", port_, database, name, password, "prefer"};
}

std::string PgCluster::newDatabase() {
    // The counter gives community_1, community_2, … so names never repeat within one cluster.
    const std::string name = "community_" + std::to_string(++databases_);
    sql("postgres", "CREATE DATABASE " + name);
    // Runs by connecting to the new database itself, since a schema belongs to the database it is
    // made in.
    sql(name, "CREATE SCHEMA lexitile AUTHORIZATION lexitile_hosts");
    sql(name, "ALTER DATABASE " + name + " SET search_path = lexitile");
    return name;
}

std::vector<std::string> PgCluster::sql(const std::string& database, const std::string& statement,
                                        std::string* error) const {
    // Each call opens a fresh superuser connection. If the connection fails, the result is an
    // empty vector and the reason goes to *error when error is given.
    PgConnection db;
    std::vector<std::string> out;
    if (auto why = db.open(admin(database))) {
        if (error)
            *error = *why;
        return out;
    }
    const PgResult result = db.run(statement);
    // error is written only on failure, so a caller that reuses one string must clear it first, as
    // start() does.
    if (!result.ok() && error)
        *error = result.message();
    for (int i = 0; i < result.rows(); ++i)
        out.push_back(result.isNull(i, 0) ? "NULL" : result.text(i, 0));
    return out;
}

}  // namespace lexitile::test
