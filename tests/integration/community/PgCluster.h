#pragma once

// A throw-away PostgreSQL cluster for the community tests: made by initdb in a fresh folder,
// on a free loopback port, fsync off, password logins only; stopped and removed when the
// object goes. Run as root (as CI does), the server's programs run as the `postgres` user,
// since initdb refuses root. Each cluster's folder is listed in a file the test run's clean-up
// step reads, so a test binary that dies leaves no server running.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engines/community/CommunitySettings.h"

namespace lexitile::test {

class PgCluster {
public:
    PgCluster();
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // Empty when the cluster runs; otherwise what went wrong making or starting it.
    const std::string& error() const { return error_; }
    int port() const { return port_; }

    bool start();
    // Stops the server at once, as a crash would (no clean shut-down).
    bool kill();
    // Serves TLS with this certificate and key from now on (the server is restarted).
    bool useTls(const std::filesystem::path& certificate, const std::filesystem::path& key);

    // The cluster's superuser, on a database.
    CommunitySettings admin(const std::string& database = "postgres") const;
    // A login of the community's hosts' role (made on first use, with a random password).
    CommunitySettings host(const std::string& name, const std::string& database);
    // A new database laid out as README tells an admin: a schema owned by the hosts' role,
    // the database's search path set to it.
    std::string newDatabase();
    // One statement as the superuser; returns the first column of each row, or the error.
    std::vector<std::string> sql(const std::string& database, const std::string& statement,
                                 std::string* error = nullptr) const;

private:
    bool runAsServer(std::vector<std::string> argv);

    std::filesystem::path folder_;
    std::filesystem::path data_;
    int port_ = 0;
    std::string adminPassword_;
    std::vector<std::pair<std::string, std::string>> hosts_;
    int databases_ = 0;
    bool running_ = false;
    bool hostsRoleMade_ = false;
    std::string error_;
};

// A random password (hex), never written to a file the tests keep.
std::string RandomPassword();

// Runs a program to its end with one of its outputs (STDOUT_FILENO, STDERR_FILENO) silenced;
// true when it exited with 0.
bool RunQuietly(std::vector<std::string> argv, int silenced);

}  // namespace lexitile::test
