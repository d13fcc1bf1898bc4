#pragma once

#include "platform/base/Result.h"

#include <QStringList>

#include <map>
#include <vector>

namespace fablewick {

/// One known setting. Its kind decides which values are accepted.
struct Setting {
    /// A Number is above 0. A HostList is host[:port] items separated by commas, or nothing.
    enum Kind { Text, Flag, Integer, Number, Port, Host, HostList, WebAddress, SocketAddress };

    const char* key;
    Kind kind;
    const char* defaultValue;
    const char* help;
};

/// The values that differ between installations: addresses, keys, switches.
/// Every value is checked when it is set, so reading cannot fail.
class Settings {
public:
    explicit Settings(std::vector<Setting> known);

    /// Applies "KEY=VALUE".
    Status Assign(const QString& assignment);
    /// Applies a file of "KEY=VALUE" lines. Blank lines and lines that begin with "#" are skipped.
    /// Anything but a regular file of at most LargestFile bytes is refused.
    Status Load(const QString& path);

    static constexpr qint64 LargestFile = 64 << 10;

    QString Text(const char* key) const;
    bool Flag(const char* key) const;
    int Integer(const char* key) const;
    double Number(const char* key) const;
    /// The items of a comma-separated value.
    QStringList List(const char* key) const;

    const std::vector<Setting>& Known() const { return known_; }

private:
    std::vector<Setting> known_;
    std::map<QString, QString> values_;
};

} // namespace fablewick
