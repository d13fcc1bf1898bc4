// The ports of the tests' own servers, which tests run side by side in other processes must leave alone.

#include "tests/support/TestPorts.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>

#include <sys/resource.h>

namespace fablewick {
namespace {

constexpr auto HeldPort = "FABLEWICK_HELD_PORT";

TEST(TestPorts, OneHeldIsLeftToItsTestWhileItsServerIsOff) {
    if (qEnvironmentVariableIsSet(HeldPort)) {
        // As the other process.
        std::cout << "taken " << TestPort::Take(quint16(qEnvironmentVariableIntValue(HeldPort))).has_value()
                  << std::endl;
        return;
    }
    const TestPort held;
    EXPECT_FALSE(TestPort::Take(held.Number())) << "twice in one process";

    QProcess other;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(HeldPort, QString::number(held.Number()));
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=TestPorts.OneHeldIsLeftToItsTestWhileItsServerIsOff"});
    other.waitForFinished(-1);
    EXPECT_THAT(other.readAllStandardOutput().toStdString(), testing::HasSubstr("taken 0"));

    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost, held.Number())) << "its server listens on it";
}

TEST(TestPorts, AreGivenBackWithTheirServers) {
    // Fewer descriptors than the ports taken one after another below.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    for (int server = 0; server < 300; ++server)
        EXPECT_NO_THROW(TestPort()) << "server " << server;
    ::setrlimit(RLIMIT_NOFILE, &before);
}

} // namespace
} // namespace fablewick
