#pragma once

#include <QRandomGenerator>

namespace fablewick {

/// The application's source of chance. A seed makes a run repeatable. Not for secrets.
class Random {
public:
    explicit Random(quint32 seed) : generator_(seed) {}

    /// A whole number from `low` up to, but not including, `high`; `low` when that range is empty.
    int Range(int low, int high) { return low < high ? generator_.bounded(low, high) : low; }
    /// A number from 0 up to, but not including, 1.
    double Unit() { return generator_.generateDouble(); }

private:
    QRandomGenerator generator_;
};

} // namespace fablewick
