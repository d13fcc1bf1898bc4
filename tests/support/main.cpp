/*
 * Runs the tests under an offscreen, software-drawn Qt application. The environment is set before
 * QGuiApplication is built, because Qt reads the platform choice there; a run that only lists the
 * tests returns earlier and needs none of it.
 */
#include "tests/support/LogCapture.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("no_proxy", "*");
    // The templates' compiled forms are kept by their resource path, which every checkout shares.
    if (!qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH"))
        qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(QFileInfo(argv[0]).absolutePath() + "/qmlcache"));
    const QGuiApplication application(argc, argv);
    fablewick::LogCapture::Install();
    return RUN_ALL_TESTS();
}
