// The community tests' entry: one throw-away cluster for the whole binary.
#include <gtest/gtest.h>

#include "integration/community/CommunityTesting.h"

namespace lexitile::test {

namespace {
PgCluster* theCluster = nullptr;

class ClusterEnvironment : public testing::Environment {
public:
    void SetUp() override { theCluster = new PgCluster(); }
    void TearDown() override {
        delete theCluster;
        theCluster = nullptr;
    }
};
}  // namespace

PgCluster& Cluster() {
    return *theCluster;
}

}  // namespace lexitile::test

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new lexitile::test::ClusterEnvironment);
    return RUN_ALL_TESTS();
}
