// The ports of the tests' own servers, which tests in other processes run side by side must leave alone.

#include "tests/support/TestPorts.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>

namespace fablewick {
namespace {

constexpr auto TakenPort = "FABLEWICK_TAKEN_PORT";

TEST(TestPorts, OneTakenIsLeftAloneByOtherTestsWhileItsServerIsOff) {
    if (qEnvironmentVariableIsSet(TakenPort)) {
        // As the other process.
        std::cout << "took " << TakeTestPort(quint16(qEnvironmentVariableIntValue(TakenPort))) << std::endl;
        return;
    }
    const quint16 port = FreeTestPort();
    EXPECT_FALSE(TakeTestPort(port)) << "twice in one process";

    QProcess other;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(TakenPort, QString::number(port));
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=TestPorts.OneTakenIsLeftAloneByOtherTestsWhileItsServerIsOff"});
    ASSERT_TRUE(other.waitForFinished(-1));
    EXPECT_THAT(other.readAllStandardOutput().toStdString(), testing::HasSubstr("took 0"));

    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost, port)) << "the port itself is free for its server";
}

} // namespace
} // namespace fablewick
