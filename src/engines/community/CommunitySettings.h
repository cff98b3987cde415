#pragma once

// Where the community's server is and how the card logs in. The password is held only in
// memory here: the window keeps it in the desktop's keyring, never in a file.

#include <string>

namespace lexitile {

struct CommunitySettings {
    std::string host;
    int port = 5432;
    std::string database;
    std::string user;
    std::string password;
    // libpq's sslmode: "verify-full" unless the server is on this machine.
    std::string tlsMode;

    bool isSet() const { return !host.empty() && !database.empty() && !user.empty(); }
};

// True for a name or address of this machine: "localhost", 127.x.x.x, "::1", a socket folder.
bool IsLoopbackHost(const std::string& host);

// The TLS mode a new setting starts with: checked certificates and names, except on this
// machine, where TLS is used when the server offers it.
std::string DefaultTlsMode(const std::string& host);

// The TLS modes the host may choose, libpq's own names.
bool IsTlsMode(const std::string& mode);

}  // namespace lexitile
