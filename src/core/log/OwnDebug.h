#pragma once

#include "platform/base/Format.h"

#include <map>
#include <set>

namespace fablewick {

/// The application's log: one line a message, behind a mark of its kind. Never give it a token or a saved
/// state.
class OwnDebug {
public:
    enum Id { General = 0, Social = 1, SignIn = 2 };
    enum class RuntimePlatform { WindowsEditor, MacEditor, Player };

    struct Color {
        QString value;
    };

    static inline bool logAll = true;
    /// Where logging stays on when logAll is off.
    static inline std::set<RuntimePlatform> runtimePlatforms{RuntimePlatform::WindowsEditor,
                                                             RuntimePlatform::MacEditor};
    static inline std::set<int> ids{General, Social, SignIn};
    static inline const Color red{"red"};
    static inline const Color green{"green"};
    static inline const Color blue{"blue"};

    static constexpr auto InfoMark = "💬 ";
    static constexpr auto WarningMark = "⚠️ ";
    static constexpr auto ErrorMark = "❗️ ";

    static void Log(const QString& message, int id = General);
    static void LogWarning(const QString& message);
    static void LogError(const QString& message);
    static void LogColor(const QString& message, const Color& color);

    template <class... Args>
    static void LogFormat(const QString& format, const Args&... args) {
        LogInfo(Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(const QString& format, const Args&... args) {
        LogWarning(Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(const QString& format, const Args&... args) {
        LogError(Format(format, args...));
    }

    void AddTag(const QString& key) { tags.try_emplace(key, false); }

    std::map<QString, bool> tags;

private:
    static bool isEditor();
    static void LogInfo(const QString& message);
};

} // namespace fablewick
