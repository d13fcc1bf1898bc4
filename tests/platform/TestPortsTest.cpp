// The ports of the tests' own servers, which tests run side by side in other processes must leave alone.

#include "tests/support/TestPorts.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>

namespace fablewick {
namespace {

constexpr auto HeldPort = "FABLEWICK_HELD_PORT";

TEST(TestPorts, OneHeldIsLeftToItsTestWhileItsServerIsOffAndFreedAfter) {
    if (qEnvironmentVariableIsSet(HeldPort)) {
        // As the other process.
        std::cout << "taken " << TestPort::Take(quint16(qEnvironmentVariableIntValue(HeldPort))).has_value()
                  << std::endl;
        return;
    }
    const auto takenByAnother = [](quint16 number) {
        QProcess other;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(HeldPort, QString::number(number));
        other.setProcessEnvironment(environment);
        other.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_filter=" + QString(testing::UnitTest::GetInstance()->current_test_suite()->name()) +
             '.' + testing::UnitTest::GetInstance()->current_test_info()->name()});
        other.waitForFinished(-1);
        return other.readAllStandardOutput().contains("taken 1");
    };

    auto held = std::make_optional<TestPort>();
    const quint16 number = held->Number();
    EXPECT_FALSE(TestPort::Take(number)) << "twice in one process";
    EXPECT_FALSE(takenByAnother(number));
    {
        QTcpServer server;
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, number)) << "its server listens on it";
    }
    held.reset();
    EXPECT_TRUE(takenByAnother(number)) << "once the test has let it go";
}

} // namespace
} // namespace fablewick
