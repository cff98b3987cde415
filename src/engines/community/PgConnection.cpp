// One connection to the community's server: see PgConnection.h.
#include "engines/community/PgConnection.h"

#include <cstdlib>
#include <filesystem>

namespace lexitile {

namespace {

// A plain substring test; PlainConnectionError matches libpq's English messages with it.
bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Keeps the first line, then cuts through the first "failed: " (8 characters) and a leading
// "FATAL:  " with two spaces (8 characters). For example, "connection to server at x failed:
// FATAL:  too many clients\nDETAIL" becomes "too many clients".
std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    // libpq's "connection to server at ... failed: " is said by our own sentence instead.
    if (const auto failed = line.find("failed: "); failed != std::string::npos)
        line = line.substr(failed + 8);
    if (line.rfind("FATAL:  ", 0) == 0)
        line = line.substr(8);
    return line;
}

// Notices (a table already there, ...) are the server talking to itself: not the host's.
void dropNotice(void*, const char*) {}

}  // namespace

// No result at all counts as failure, and so does any status other than the two success ones, such
// as an empty query.
bool PgResult::ok() const {
    if (!result_)
        return false;
    const ExecStatusType status = PQresultStatus(result_.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// The copy uses the reported length rather than stopping at the first NUL. Callers must check ok()
// and rows() first, since row and column must lie within the result.
std::string PgResult::text(int row, int column) const {
    const char* value = PQgetvalue(result_.get(), row, column);
    return std::string(value, static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
}

// Parses the text form in base 10. A NULL field reads as an empty string and gives 0, and strtoll
// stops at the first non-digit.
long long PgResult::integer(int row, int column) const {
    return std::strtoll(PQgetvalue(result_.get(), row, column), nullptr, 10);
}

// PQcmdTuples gives an empty string for commands that change no rows by count, which becomes 0; a
// missing result gives 0 as well.
long long PgResult::affected() const {
    return result_ ? std::strtoll(PQcmdTuples(result_.get()), nullptr, 10) : 0;
}

bool PgResult::isNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

// The SQLSTATE lets callers tell kinds of error apart without reading the wording of the message.
std::string PgResult::state() const {
    const char* state = result_ ? PQresultErrorField(result_.get(), PG_DIAG_SQLSTATE) : nullptr;
    return state ? state : "";
}

// Prefers the primary message alone, without the severity prefix or detail lines, and falls back
// to libpq's whole error text when that field is absent.
std::string PgResult::message() const {
    if (!result_)
        return "the connection to the community server was lost";
    const char* primary = PQresultErrorField(result_.get(), PG_DIAG_MESSAGE_PRIMARY);
    return primary ? primary : PQresultErrorMessage(result_.get());
}

PgConnection::~PgConnection() {
    close();
}

// conn_ is nulled after PQfinish, so a second close(), the destructor or a later open() never
// finishes the same connection twice.
void PgConnection::close() {
    if (conn_)
        PQfinish(conn_);
    conn_ = nullptr;
}

// A PGconn that still exists but whose status has gone bad, as after a lost link, counts as
// closed.
bool PgConnection::isOpen() const {
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

// Any earlier connection is closed first. Parameters go as parallel key and value arrays. The
// pointers point into settings, local strings and literals, all of which outlive the connect call.
// connect_timeout bounds the attempt at 10 seconds.
std::optional<std::string> PgConnection::open(const CommunitySettings& settings) {
    close();
    const std::string port = std::to_string(settings.port);
    const std::string tls =
        settings.tlsMode.empty() ? DefaultTlsMode(settings.host) : settings.tlsMode;
    // libpq looks for the certificates a server is checked against in ~/.postgresql/root.crt;
    // a host who has none means the system's trusted authorities.
    std::string rootCert;
    // Only the verifying modes need root certificates. The system bundle is named only when HOME
    // has no root.crt and the bundle exists, so a host's own file is used when present; the
    // error_code keeps filesystem failures from throwing.
    if (tls == "verify-full" || tls == "verify-ca") {
        const char* home = std::getenv("HOME");
        std::error_code error;
        const bool own = home && std::filesystem::exists(
                                     std::filesystem::path(home) / ".postgresql/root.crt", error);
        if (!own && std::filesystem::exists("/etc/ssl/certs/ca-certificates.crt", error))
            rootCert = "/etc/ssl/certs/ca-certificates.crt";
    }
    std::vector<const char*> keys = {
        "host",           "port",    "dbname",          "user",
        "password",       "sslmode", "connect_timeout", "application_name",
        "client_encoding"};
    std::vector<const char*> values = {settings.host.c_str(),
                                       port.c_str(),
                                       settings.database.c_str(),
                                       settings.user.c_str(),
                                       settings.password.c_str(),
                                       tls.c_str(),
                                       "10",
                                       "lexitile",
                                       "UTF8"};
    if (!rootCert.empty()) {
        keys.push_back("sslrootcert");
        values.push_back(rootCert.c_str());
    }
    // libpq reads both arrays up to the first null key, so the terminator must come after the
    // optional sslrootcert pair.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // expand_dbname 0: a database name is only ever a name.
    conn_ = PQconnectdbParams(keys.data(), values.data(), 0);
    // A null PGconn here means libpq could not allocate one.
    if (!conn_)
        return std::string("Lexitile ran out of memory connecting to the community server.");
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The message is copied before close(), because it is owned by the PGconn that close()
        // frees.
        std::string said = PQerrorMessage(conn_);
        close();
        return PlainConnectionError(said, settings);
    }
    // Installed only after a good connect, replacing libpq's default processor, which prints
    // notices to stderr.
    PQsetNoticeProcessor(conn_, &dropNotice, nullptr);
    return std::nullopt;
}

// Without values, PQexec runs the text, which may hold several statements separated by semicolons.
// With values, PQexecParams runs one statement, sending each value as text with its type left to
// the server, and an empty optional as SQL NULL. With no connection the result is empty, and its
// message() reports a lost connection.
PgResult PgConnection::exec(const std::string& sql,
                            const std::vector<std::optional<std::string>>& values) {
    if (!conn_)
        return PgResult();
    if (values.empty())
        return PgResult(PQexec(conn_, sql.c_str()));
    std::vector<const char*> params;
    params.reserve(values.size());
    for (const auto& value : values)
        params.push_back(value ? value->c_str() : nullptr);
    return PgResult(PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr,
                                 params.data(), nullptr, nullptr, 0));
}

int PgConnection::socket() const {
    return conn_ ? PQsocket(conn_) : -1;
}

// PQconsumeInput takes what the socket holds without blocking; a return other than 1, or a bad
// status, marks the link as lost. Every queued notification is freed, and those on other channels
// are dropped.
std::vector<std::string> PgConnection::notifications(const std::string& channel, bool& alive) {
    std::vector<std::string> payloads;
    alive = conn_ && PQconsumeInput(conn_) == 1 && PQstatus(conn_) == CONNECTION_OK;
    if (!alive)
        return payloads;
    while (PGnotify* note = PQnotifies(conn_)) {
        if (channel == note->relname)
            payloads.emplace_back(note->extra);
        PQfreemem(note);
    }
    return payloads;
}

// The name comes back in double quotes with inner quotes doubled. It is empty when closed or when
// escaping fails, so callers must check it before putting it into SQL.
std::string PgConnection::quotedIdentifier(const std::string& name) const {
    char* quoted = conn_ ? PQescapeIdentifier(conn_, name.data(), name.size()) : nullptr;
    if (!quoted)
        return {};
    std::string out = quoted;
    PQfreemem(quoted);
    return out;
}

// Checks run in this order and the first match wins, so a message that mentions both a password
// failure and SSL is reported as the password one. "role \"" also catches a role that does not
// exist.
std::string PlainConnectionError(const std::string& said, const CommunitySettings& settings) {
    const std::string where = settings.host + ":" + std::to_string(settings.port);
    if (contains(said, "password authentication failed") ||
        contains(said, "no password supplied") || contains(said, "role \""))
        return "The community server at " + where + " did not accept the user name and password.";
    if (contains(said, "database \"") && contains(said, "does not exist"))
        return "The community server at " + where + " has no database named \"" +
               settings.database + "\".";
    if (contains(said, "SSL") || contains(said, "certificate") || contains(said, "TLS"))
        return "The community server at " + where + " failed the TLS check (" + settings.tlsMode +
               "): " + firstLine(said);
    if (contains(said, "Connection refused"))
        return "The community server at " + where +
               " refused the connection: is it running, on that port?";
    if (contains(said, "no pg_hba.conf entry"))
        return "The community server at " + where +
               " does not let this computer in (its pg_hba.conf).";
    // A failed DNS lookup, the 10-second connect timeout and routing errors all read as
    // unreachable; anything unmatched falls through to libpq's own first line.
    if (contains(said, "could not translate host name") || contains(said, "timeout expired") ||
        contains(said, "unreachable") || contains(said, "No route to host"))
        return "The community server at " + where + " cannot be reached from here.";
    return "The community server at " + where + " said: " + firstLine(said);
}

}  // namespace lexitile
