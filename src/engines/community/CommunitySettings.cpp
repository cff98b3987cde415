// Where the community's server is: see CommunitySettings.h.
#include "engines/community/CommunitySettings.h"

#include <array>

namespace lexitile {

// Four cases count as this machine: exactly "localhost", exactly "::1", any name beginning "127."
// (rfind at position 0 only tests the prefix), and any name starting with '/', which libpq takes
// as a socket folder.
bool IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0 ||
           (!host.empty() && host.front() == '/');
}

std::string DefaultTlsMode(const std::string& host) {
    return IsLoopbackHost(host) ? "prefer" : "verify-full";
}

bool IsTlsMode(const std::string& mode) {
    // Only these six names pass, compared exactly: an empty string or "Require" is refused.
    static constexpr std::array<const char*, 6> kModes = {"disable", "allow",     "prefer",
                                                          "require", "verify-ca", "verify-full"};
    for (const char* known : kModes) {
        if (mode == known)
            return true;
    }
    return false;
}

}  // namespace lexitile
