#pragma once

#include "core/theme/ThemeSO.h"
#include "platform/loop/Component.h"

namespace fablewick {

enum class PlatformKind;

/// The device's dark-mode flag.
class INativeTheme {
public:
    virtual ~INativeTheme() = default;
    virtual bool IsDakModeSet() const = 0;

    static std::unique_ptr<INativeTheme> For(PlatformKind platform);
};

/// Keeps the theme that follows the device's dark mode: 0 is light and 1 dark.
class ThemeController : public Component {
    Q_OBJECT

public:
    static inline QPointer<ThemeController> Instance;
    static constexpr float FadeTime = 0.4f;

    explicit ThemeController(std::unique_ptr<INativeTheme> native);

    const ThemeItem& CurrentTheme() const { return theme.GetTheme(currentThemeId); }

signals:
    void OnChangeTheme();

private:
    void ReadDarkMode();

    const ThemeSO theme;
    const std::unique_ptr<INativeTheme> nativeTheme;
    int currentThemeId;
};

} // namespace fablewick
