/*
 * Checks how the local server treats its data folder and how the database layer in it behaves when
 * something fails. The first tests start the server, within the test or as the real program, on
 * folders prepared with links, open permissions or a rival copy. The later ones open the records
 * directly and look at failed commits and reused statements. Limits and signal handling belong to
 * the whole process, so a test that changes a limit puts it back before it checks its results.
 */
#include "localserver/LocalServer.h"
#include "localserver/Records.h"
#include "platform/storage/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TestPorts.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fablewick::server {
namespace {

using ServerData = LoopTest;

// Gives the permission bits alone, without the file type that st_mode also carries. A path that
// cannot be read gives 0, as the structure starts zeroed.
mode_t ModeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST_F(ServerData, TheServerFollowsNoLinkInItsFolderAndTakesNoFolderThatOthersMayChange) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("outside/file"), outside = folder.filePath("outside");
    ASSERT_TRUE(WriteFile(file, "not a database"));
    // Set by hand, so that the modes compared below do not depend on the umask. A server that
    // tightened its own files through a link would change them.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(outside).constData(), 0755), 0);
    const QString data = folder.filePath("data");
    ASSERT_TRUE(QDir().mkdir(data));
    ASSERT_TRUE(QFile::link(file, data + "/server.db"));
    ASSERT_TRUE(QFile::link(outside, data + "/chat"));
    const SystemClock clock;
    const ServerOptions options{
        .packedFolder = QCoreApplication::applicationDirPath(), .dataFolder = data, .ports = {0, 0, 0, 0, 0}};

    EXPECT_THAT(LocalServer::Start(options, clock).Message(), HasText("server.db is a link"));
    ASSERT_TRUE(QFile::remove(data + "/server.db"));
    // The link named "chat" is still there. It does not stop the start, but nothing behind it may
    // be changed or added.
    EXPECT_TRUE(LocalServer::Start(options, clock));
    EXPECT_EQ(ModeOf(file), 0644);
    EXPECT_EQ(ModeOf(outside), 0755);
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});

    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0777), 0);
    EXPECT_THAT(LocalServer::Start(options, clock).Message(), HasText("group or others may write in it"));
}

/// Five ports in a row, for the real program's --first-port.
std::vector<TestPort> FiveInARow() {
    // Takes one free port and then tries the four numbers after it. If the first is 40000 and
    // 40002 is in use, the two taken so far are dropped and the search begins again from a new
    // first port.
    for (;;) {
        std::vector<TestPort> ports(1);
        for (quint16 next = ports[0].Number() + 1; ports.size() < 5; ++next) {
            auto port = TestPort::Take(next);
            if (!port)
                break;
            ports.push_back(std::move(*port));
        }
        if (ports.size() == 5)
            return ports;
    }
}

TEST_F(ServerData, TheRealServerHoldsItsFolderAloneAndEndsOnEachSignalAsItsOwnQuit) {
    const QTemporaryDir folder;
    const QString programs = QCoreApplication::applicationDirPath();
    // The runs share one folder, so each start after the first also shows that the signal before
    // it left the folder free.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const auto ports = FiveInARow();
        const QStringList arguments{"--first-port", QString::number(ports[0].Number()),
                                    "--data-dir",   folder.path(),
                                    "--packed",     programs};
        QProcess server;
        server.start(programs + "/fablewick-server", arguments);
        // It tells the application's settings once it listens.
        QByteArray told;
        // Output may arrive in pieces, so it is gathered until the text is whole. The wait has no
        // time limit, but it returns false if the server ends early, and the check below then
        // reports its errors.
        while (!told.contains("chat.contentPort") && server.waitForReadyRead(-1))
            told += server.readAllStandardOutput();
        ASSERT_THAT(told, HasText("chat.contentPort")) << server.readAllStandardError().toStdString();

        QProcess second;
        second.start(programs + "/fablewick-server", arguments);
        ASSERT_TRUE(second.waitForFinished(-1));
        const QByteArray refusal = second.readAllStandardError();
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_EQ(refusal.count('\n'), 1) << refusal.toStdString();
        // The second copy has the same ports too, yet it must name the folder as its reason, in a
        // single line.
        EXPECT_THAT(refusal, HasText("another copy is already running on the data folder"));

        ::kill(pid_t(server.processId()), signal);
        ASSERT_TRUE(server.waitForFinished(-1));
        // A process killed by the signal itself would count as a crash here; a normal exit shows
        // that the server caught it and shut down.
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(server.exitCode(), 0) << signal;
    }
    // Closed as its own quit closes it: all that it kept is in the file itself.
    EXPECT_FALSE(QFile::exists(folder.filePath("server.db-wal")));
}

TEST_F(ServerData, ACommitThatFailsIsLoggedWithItsReason) {
    const QTemporaryDir folder;
    const auto records = *Records::Open(folder.path());
    ASSERT_TRUE(records->Run("CREATE TABLE kept(value)"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 256 KiB, while the row written below is 1 MiB.
    const rlimit tight{256 << 10, usual.rlim_max};
    // By default this signal ends the process when a file passes the limit. Ignored, it leaves the
    // write to fail with an error, which the database can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool kept = records->Together(
        [&] { return records->Run("INSERT INTO kept VALUES (?)", {QByteArray(1 << 20, 'x')}); });
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(LogCapture::Contains("Database: nothing was kept: ")) << LogCapture::Lines().join('\n');
}

// A statement is kept from one run to the next, and what one run gave it is not left for the next.
TEST_F(ServerData, AKeptStatementRunsAgainWithNoneOfTheLastRunsValues) {
    const QTemporaryDir folder;
    auto records = Records::Open(folder.path());
    ASSERT_TRUE(records);
    // Both columns read the same parameter: the first tells whether it is null, the second gives
    // its value.
    const char* sql = "SELECT ?1 IS NULL, ?1";
    for (int run = 0; run < 3; ++run) {
        // Gone before the next run, as the values of a request are.
        EXPECT_EQ((*records)->Rows(sql, {QString("value %1").arg(run)}),
                  (std::vector<SqlRow>{{0, QString("value %1").arg(run)}}));
        // Run without values, the parameter must be null again. A value left from the run before
        // would give 0 and its text.
        EXPECT_EQ((*records)->Rows(sql), (std::vector<SqlRow>{{1, SqlValue()}}));
    }
    // A statement that cannot be prepared is refused, and the connection goes on to serve the ones
    // after it.
    EXPECT_FALSE((*records)->Run("SELECT nothing FROM nowhere"));
    EXPECT_TRUE((*records)->Run("CREATE TABLE later(x)"));
    EXPECT_TRUE((*records)->Run("INSERT INTO later VALUES (?)", {7}));
    EXPECT_EQ((*records)->Ids("SELECT x FROM later"), std::vector{7});
}

} // namespace
} // namespace fablewick::server
