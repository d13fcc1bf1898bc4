#pragma once

#include "platform/base/Callback.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <span>
#include <unistd.h>

namespace fablewick::bench {

inline double Milliseconds(const Action& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double Median(std::span<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A figure of /proc/self/status in MiB: "VmRSS" is what the process holds now, "VmHWM" the most it has held.
inline double StatusMiB(const QByteArray& field) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

/// The plainest durable write of a file: the yardstick for saving.
inline void WriteSyncAndRename(const QString& path, const QByteArray& document) {
    QFile file(path + ".new");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(document) < 0 ||
        fsync(file.handle()) != 0 || std::rename(qPrintable(file.fileName()), qPrintable(path)) != 0)
        qFatal("Cannot write %s", qPrintable(path));
}

/// Commits what the filesystem's journal still holds for a folder, such as a rename, which the next fsync
/// of any file would otherwise pay for: taken in turn, each write would be charged with the last one's.
inline void SettleFolder(const QString& path) {
    if (const int folder = open(qPrintable(path), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace fablewick::bench
