#pragma once

// One connection to the community's PostgreSQL server through libpq: opened from the host's
// settings (never from a connection string a value could change), every value sent as a
// bound parameter, and what went wrong said in plain words for the host.

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engines/community/CommunitySettings.h"

namespace lexitile {

// A result that clears itself.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(PGresult* result) : result_(result, &PQclear) {}

    bool ok() const;  // a command done or rows returned
    int rows() const { return result_ ? PQntuples(result_.get()) : 0; }
    std::string text(int row, int column) const;
    long long integer(int row, int column) const;
    bool isNull(int row, int column) const;
    // The rows an INSERT, UPDATE or DELETE changed.
    long long affected() const;
    // The five characters of the SQL state, empty when there is none.
    std::string state() const;
    std::string message() const;

private:
    std::shared_ptr<PGresult> result_;
};

class PgConnection {
public:
    PgConnection() = default;
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Connects, or says why not in a sentence for the host.
    std::optional<std::string> open(const CommunitySettings& settings);
    void close();
    bool isOpen() const;

    // One statement; every value is a parameter ($1, $2, ...), sent as text.
    PgResult exec(const std::string& sql,
                  const std::vector<std::optional<std::string>>& values = {});
    // Several statements without values (schema changes, BEGIN/COMMIT).
    PgResult run(const std::string& sql) { return exec(sql); }

    // The socket, to wait on for notifications; -1 when closed.
    int socket() const;
    // Reads what has arrived and returns the payloads of the notifications on `channel`;
    // false in `alive` when the connection was lost.
    std::vector<std::string> notifications(const std::string& channel, bool& alive);
    // An identifier (a role's name read from the catalog) quoted for SQL text.
    std::string quotedIdentifier(const std::string& name) const;

    PGconn* raw() const { return conn_; }

private:
    PGconn* conn_ = nullptr;
};

// libpq's words for a failed connection, turned into the host's: unreachable, refused, bad
// password, no such database, TLS.
std::string PlainConnectionError(const std::string& libpqMessage,
                                 const CommunitySettings& settings);

}  // namespace lexitile
