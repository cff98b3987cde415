#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

// The window tests share one executable: each test file registers its test class here.
using UiTestFactory = QObject* (*)();

namespace {
std::vector<UiTestFactory>& uiTests() {
    static std::vector<UiTestFactory> tests;
    return tests;
}
}  // namespace

int registerUiTest(UiTestFactory make) {
    uiTests().push_back(make);
    return static_cast<int>(uiTests().size());
}

int main(int argc, char* argv[]) {
    // No desktop needed, also when run by hand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests close cards; the application must outlive them.
    QApplication::setQuitOnLastWindowClosed(false);
    int failed = 0;
    for (UiTestFactory make : uiTests()) {
        const std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
