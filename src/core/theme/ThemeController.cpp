/*
 * Builds the colour table of two themes and keeps the id of the one in use, taken from the
 * platform's dark-mode flag. The flag is read at construction and again when the frame loop's
 * pause state changes. OnChangeTheme goes out only when the id differs, and listeners then fetch
 * their colours through CurrentTheme.
 */
#include "core/theme/ThemeController.h"

#include "core/theme/Theme.h"
#include "platform/loop/FrameLoop.h"
#include "platform/services/Device.h"

namespace fablewick {
namespace {

// Neither phone's dark mode is followed: the light theme is always in use.
class AndroidTheme : public INativeTheme {
    bool IsDakModeSet() const override { return false; }
};

class iOSTheme : public INativeTheme {
    bool IsDakModeSet() const override { return false; }
};

struct SlotColors {
    const char* name;
    QColor light;
    QColor dark;
};

/// In the order of ThembleItem::Slot.
constexpr SlotColors Slots[] = {
    {"Text", Theme::text, Theme::light},           {"MutedText", Theme::textMuted, Theme::mist},
    {"Plate", Theme::parchment, Theme::plumLight}, {"Ground", Theme::night, Theme::ink},
    {"LightText", Theme::light, Theme::light},     {"Selected", Theme::gold, Theme::gold},
    {"Unselected", Theme::mist, Theme::mist},      {"Danger", Theme::danger, Theme::rose},
};

ThemeSO BuildTable() {
    ThemeSO table;
    // Both themes must exist before the loop, since SetColor ignores a theme id that it can't
    // find. They get the ids 0 and 1 in order of creation.
    table.AddTheme();
    table.AddTheme();
    for (const SlotColors& slot : Slots) {
        // Ids count up from 0 in a fresh table, which makes them equal to the enum's values:
        // "Plate" is third and gets 2, the value of ThembleItem::Plate.
        const int id = table.AddColor();
        table.SetColorName(id, slot.name);
        table.SetColor(slot.light, 0, id);
        table.SetColor(slot.dark, 1, id);
    }
    return table;
}

} // namespace

std::unique_ptr<INativeTheme> INativeTheme::For(PlatformKind platform) {
    if (platform == PlatformKind::iOS)
        return std::make_unique<iOSTheme>();
    return std::make_unique<AndroidTheme>();
}

// The flag converts to the id: false is 0 and true is 1. It is read through the member because the
// parameter has been moved from by then, so nativeTheme must stay declared before currentThemeId.
ThemeController::ThemeController(std::unique_ptr<INativeTheme> native)
    : theme(BuildTable()), nativeTheme(std::move(native)), currentThemeId(nativeTheme->IsDakModeSet()) {
    if (!Instance)
        Instance = this;
    connect(&FrameLoop::Current(), &FrameLoop::pauseChanged, this, &ThemeController::ReadDarkMode);
}

void ThemeController::ReadDarkMode() {
    // The new id is stored before the signal, so listeners already see the new theme.
    const int lastThemeId = std::exchange(currentThemeId, nativeTheme->IsDakModeSet());
    if (currentThemeId != lastThemeId)
        emit OnChangeTheme();
}

} // namespace fablewick
