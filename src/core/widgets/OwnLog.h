#pragma once

#include "platform/base/Format.h"
#include "platform/scene/Label.h"

namespace fablewick {

/// Writes the same lines as OwnDebug, whatever its switches say, and shows them on a label too.
class OwnLog : public fablewick::NodeComponent {
public:
    static inline QPointer<OwnLog> Instance;

    explicit OwnLog(Label& label);

    void Log(const QString& message);
    void LogWarning(const QString& message);
    void LogError(const QString& message);

    template <class... Args>
    void LogFormat(const QString& format, const Args&... args) {
        Log(Format(format, args...));
    }

private:
    void Append(const QString& prefix, const QString& message);

    Label& log;
};

} // namespace fablewick
