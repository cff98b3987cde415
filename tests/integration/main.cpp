#include <gtest/gtest.h>
#include <QCoreApplication>

// The network tests need Qt's event loop for their sockets and timers.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
