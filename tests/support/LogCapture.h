#pragma once

#include <QStringList>

namespace fablewick {

/// Collects the application's log for each test, and prints its end when the test fails. A warning from
/// Qt or QML fails the test. FABLEWICK_TEST_LOG=1 prints every line as it comes.
class LogCapture {
public:
    static void Install();

    static const QStringList& Lines();
    static bool Contains(const QString& text) { return !Lines().filter(text).isEmpty(); }
    static void Clear();

    /// For the rest of this test, lets pass Qt's warnings that contain the text.
    static void AllowWarning(const QString& text);
};

} // namespace fablewick
