/*
 * Lets GoogleTest print Qt strings, byte arrays, points and sizes, and DateTime, as readable text,
 * and adds a substring matcher. An overload of PrintTo is found through its argument's namespace,
 * so those for Qt types stand in the global one and that for DateTime in fablewick.
 */
#pragma once

// What every test includes: GoogleTest, able to print our types.

#include "platform/base/Result.h"
#include "platform/loop/DateTime.h"

#include <QPointF>
#include <QSizeF>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

// For text streamed into an assertion's message, so without the quotes that PrintTo adds.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace fablewick {

inline void PrintTo(const DateTime& time, std::ostream* out) {
    *out << time.ToIso();
}

} // namespace fablewick

/// Matches a QString that contains the text.
MATCHER_P(HasText, text, "") {
    // The comparison is case-sensitive.
    return QString(arg).contains(text);
}
