// TLS to the community server, against a cluster serving a certificate from an authority made
// for the test (openssl): verify-full takes a server whose certificate the host's authority
// signed for the name connected to, and refuses any other with a plain sentence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engines/community/CommunityStore.h"
#include "integration/community/CommunityTesting.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace lexitile::test {
namespace {

namespace fs = std::filesystem;

bool openssl(std::vector<std::string> args) {
    args.insert(args.begin(), "/usr/bin/openssl");
    return RunQuietly(std::move(args), STDERR_FILENO);
}

// An authority of its own: its certificate and key in `folder`, named `name`.crt and .key.
bool makeAuthority(const TempFolder& folder, const std::string& name) {
    return openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-days", "2", "-subj", "/CN=Lexitile test " + name, "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext",
                    "keyUsage=critical,keyCertSign,cRLSign", "-keyout",
                    (folder / (name + ".key")).string(), "-out",
                    (folder / (name + ".crt")).string()});
}

// The server's key and its certificate for "localhost" alone, signed by the authority `ca`.
bool makeServerCertificate(const TempFolder& folder, const std::string& ca) {
    folder.write("names.cnf", "subjectAltName=DNS:localhost\n");
    return openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-subj", "/CN=localhost", "-keyout", (folder / "server.key").string(), "-out",
                    (folder / "server.csr").string()}) &&
           openssl({"x509", "-req", "-in", (folder / "server.csr").string(), "-CA",
                    (folder / (ca + ".crt")).string(), "-CAkey", (folder / (ca + ".key")).string(),
                    "-CAcreateserial", "-days", "2", "-extfile", (folder / "names.cnf").string(),
                    "-out", (folder / "server.crt").string()});
}

using lexitile::test::PrintTo;
struct TlsCase {
    const char* name;
    const char* host;       // what the card connects to
    const char* authority;  // the certificate in the host's ~/.postgresql/root.crt
    const char* says;       // empty when the connection is taken
};

const TlsCase kTlsCases[] = {
    {"the right authority and name", "localhost", "community", ""},
    {"a name the certificate does not carry", "127.0.0.1", "community",
     "failed the TLS check (verify-full): server certificate for \"localhost\""},
    {"another authority", "localhost", "stranger", "failed the TLS check (verify-full)"},
};

class TlsTest : public testing::TestWithParam<TlsCase> {
protected:
    static void SetUpTestSuite() {
        cluster = new PgCluster;
        keys = new TempFolder;
        ready = cluster->error().empty() && makeAuthority(*keys, "community") &&
                makeAuthority(*keys, "stranger") && makeServerCertificate(*keys, "community") &&
                cluster->useTls(*keys / "server.crt", *keys / "server.key");
        if (ready)
            database = cluster->newDatabase();
    }
    static void TearDownTestSuite() {
        delete cluster;
        delete keys;
    }
    void SetUp() override {
        ASSERT_TRUE(ready) << cluster->error();
        const char* home = std::getenv("HOME");
        oldHome = home ? home : "";
        fs::create_directories(home_.path() / ".postgresql");
        fs::copy_file(*keys / (std::string(GetParam().authority) + ".crt"),
                      home_.path() / ".postgresql/root.crt");
        ::setenv("HOME", home_.path().c_str(), 1);
    }
    void TearDown() override { ::setenv("HOME", oldHome.c_str(), 1); }

    static inline PgCluster* cluster = nullptr;
    static inline TempFolder* keys = nullptr;
    static inline bool ready = false;
    static inline std::string database;
    TempFolder home_;
    std::string oldHome;
};

TEST_P(TlsTest, VerifyFullTakesOnlyTheRightServer) {
    CommunitySettings settings = cluster->host("host_ann", database);
    settings.host = GetParam().host;
    settings.tlsMode = "verify-full";
    CommunityStore store(settings);
    const auto why = store.open();
    if (std::string(GetParam().says).empty()) {
        ASSERT_EQ(why, std::nullopt);
        EXPECT_EQ(cluster->sql(database,
                               "SELECT count(*) FROM pg_stat_ssl s JOIN pg_stat_activity a "
                               "USING (pid) WHERE s.ssl AND a.usename = 'host_ann'"),
                  std::vector<std::string>{"1"});
        return;
    }
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(GetParam().says), std::string::npos) << *why;
    EXPECT_EQ(why->find(settings.password), std::string::npos) << *why;
}
INSTANTIATE_TEST_SUITE_P(Cases, TlsTest, testing::ValuesIn(kTlsCases));

}  // namespace
}  // namespace lexitile::test
