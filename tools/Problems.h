#pragma once

#include "platform/base/Result.h"

#include <QStringList>

namespace fablewick::pack {

/// What is wrong with the sources. Packing goes on after a problem, so that one run names them all. A
/// warning is something that packs but that the author would want to know of.
class Problems {
public:
    void Add(const QString& where, const QString& what) {
        if (const QString line = where + ": " + what; !lines_.contains(line))
            lines_ << line;
    }
    void Warn(const QString& where, const QString& what) {
        if (const QString line = where + ": warning: " + what; !warnings_.contains(line))
            warnings_ << line;
    }
    void Check(const QString& where, const Status& status) {
        if (!status)
            Add(where, status.Message());
    }
    /// The value, or an empty one in place of a failure.
    template <class T>
    T Take(const QString& where, Result<T> result) {
        if (result)
            return *std::move(result);
        Add(where, result.Message());
        return {};
    }

    bool Any() const { return !lines_.isEmpty(); }
    /// Grows with each new problem: what a step added is what it raised.
    qsizetype Count() const { return lines_.size(); }
    Status ToStatus() const { return Any() ? Error{lines_.join('\n')} : Status(); }
    const QStringList& Warnings() const { return warnings_; }

private:
    QStringList lines_;
    QStringList warnings_;
};

} // namespace fablewick::pack
