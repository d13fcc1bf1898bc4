/*
 * Keeps a table in which each theme has an entry for each colour and picture slot. A new theme
 * receives the existing slots and a new slot goes into the existing themes, so the two can be
 * added in either order. Lookups go by id and not by position; setters ignore an unknown id, and
 * getters fall back to a default.
 */
#include "core/theme/ThemeSO.h"

#include "platform/base/Format.h"

namespace fablewick {
namespace {

// The result points into the list itself, so adding to that list afterwards can leave it dangling.
auto* WithId(auto& items, int id) {
    const auto found = std::ranges::find_if(items, [id](const auto& item) { return item.Id == id; });
    return found != items.end() ? &*found : nullptr;
}

} // namespace

QColor ThemeItem::GetColor(int slotId) const {
    const ThemeColor* slot = WithId(Colors, slotId);
    return slot ? slot->Color : Qt::white;
}

Sprite ThemeItem::GetSprite(int slotId) const {
    const ThemeSprite* slot = WithId(Sprites, slotId);
    return slot ? slot->Sprite : Sprite();
}

const ThemeItem& ThemeSO::GetTheme(int themeId) const {
    // Static, so the returned reference outlives the call. It has no slots, so its colours come
    // out white.
    static const ThemeItem missing;
    const ThemeItem* theme = WithId(Themes, themeId);
    return theme ? *theme : missing;
}

void ThemeSO::AddTheme() {
    // The id is the number of themes so far, which stays unique as long as none is removed.
    const int id = int(Themes.size());
    ThemeItem& theme = Themes.emplace_back(ThemeItem{id, Format("Theme {0}", id)});
    for (const ThemeNames& slot : ColorNames)
        theme.Colors.push_back({slot.Id});
    for (const ThemeNames& slot : SpriteNames)
        theme.Sprites.push_back({slot.Id});
}

int ThemeSO::AddColor() {
    ColorNames.push_back({Format("Color {0}", nextID), nextID});
    for (ThemeItem& theme : Themes)
        theme.Colors.push_back({nextID});
    return nextID++;
}

int ThemeSO::AddSprite() {
    // The counter is shared with colours: a picture added after two colours gets id 2 though it is
    // first in its list, so an id can't serve as an index.
    SpriteNames.push_back({Format("Sprite {0}", nextID), nextID});
    for (ThemeItem& theme : Themes)
        theme.Sprites.push_back({nextID});
    return nextID++;
}

void ThemeSO::SetColorName(int slotId, const QString& name) {
    if (ThemeNames* slot = WithId(ColorNames, slotId))
        slot->Name = name;
}

void ThemeSO::SetColor(QColor color, int themeId, int slotId) {
    ThemeItem* theme = WithId(Themes, themeId);
    if (ThemeColor* slot = theme ? WithId(theme->Colors, slotId) : nullptr)
        slot->Color = color;
}

void ThemeSO::SetSprite(const Sprite& sprite, int themeId, int slotId) {
    ThemeItem* theme = WithId(Themes, themeId);
    if (ThemeSprite* slot = theme ? WithId(theme->Sprites, slotId) : nullptr)
        slot->Sprite = sprite;
}

} // namespace fablewick
