#include "localserver/LocalServer.h"
#include "localserver/Records.h"
#include "platform/storage/Files.h"
#include "tests/support/SceneTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace fablewick::server {
namespace {

using ServerData = LoopTest;

mode_t ModeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST_F(ServerData, TheServerFollowsNoLinkInItsFolderAndTakesNoFolderThatOthersMayChange) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("outside/file"), outside = folder.filePath("outside");
    ASSERT_TRUE(WriteFile(file, "not a database"));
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
    EXPECT_TRUE(LocalServer::Start(options, clock));
    EXPECT_EQ(ModeOf(file), 0644);
    EXPECT_EQ(ModeOf(outside), 0755);
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});

    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0777), 0);
    EXPECT_THAT(LocalServer::Start(options, clock).Message(), HasText("group or others may write in it"));
}

// A statement is kept from one run to the next, and what one run gave it is not left for the next.
TEST_F(ServerData, AKeptStatementRunsAgainWithNoneOfTheLastRunsValues) {
    const QTemporaryDir folder;
    auto records = Records::Open(folder.path());
    ASSERT_TRUE(records);
    const char* sql = "SELECT ?1 IS NULL, ?1";
    for (int run = 0; run < 3; ++run) {
        // Gone before the next run, as the values of a request are.
        EXPECT_EQ((*records)->Rows(sql, {QString("value %1").arg(run)}),
                  (std::vector<SqlRow>{{0, QString("value %1").arg(run)}}));
        EXPECT_EQ((*records)->Rows(sql), (std::vector<SqlRow>{{1, SqlValue()}}));
    }
    EXPECT_FALSE((*records)->Run("SELECT nothing FROM nowhere"));
    EXPECT_TRUE((*records)->Run("CREATE TABLE later(x)"));
    EXPECT_TRUE((*records)->Run("INSERT INTO later VALUES (?)", {7}));
    EXPECT_EQ((*records)->Ids("SELECT x FROM later"), std::vector{7});
}

} // namespace
} // namespace fablewick::server
