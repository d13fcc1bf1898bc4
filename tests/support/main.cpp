#include "tests/support/LogCapture.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("no_proxy", "*");
    const QGuiApplication application(argc, argv);
    fablewick::LogCapture::Install();
    const int failed = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // Looks for leaks now rather than at exit, where the libraries' worker threads wind down while the check
    // stops them all, and the check itself can crash on a thread that is halfway gone.
    __lsan_do_leak_check();
#endif
    return failed;
}
