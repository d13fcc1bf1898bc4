#pragma once

#include "platform/media/Sprite.h"

#include <QColor>

#include <vector>

namespace fablewick {

struct ThemeNames {
    QString Name;
    int Id = 0;
};

struct ThemeColor {
    int Id = 0;
    QColor Color = Qt::white;
};

struct ThemeSprite {
    int Id = 0;
    fablewick::Sprite Sprite;
};

/// One theme: a colour or a picture for each slot.
struct ThemeItem {
    int Id = 0;
    QString Name;
    std::vector<ThemeColor> Colors;
    std::vector<ThemeSprite> Sprites;

    /// White for a slot that the theme lacks.
    QColor GetColor(int slotId) const;
    Sprite GetSprite(int slotId) const;
};

/// The table of switchable themes. Colour and picture slots draw their ids from one counter.
struct ThemeSO {
    std::vector<ThemeNames> ColorNames;
    std::vector<ThemeNames> SpriteNames;
    std::vector<ThemeItem> Themes;
    int nextID = 0;

    /// An empty theme for an id that the table lacks.
    const ThemeItem& GetTheme(int themeId) const;
    QColor GetColor(int themeId, int slotId) const { return GetTheme(themeId).GetColor(slotId); }
    Sprite GetSprite(int themeId, int slotId) const { return GetTheme(themeId).GetSprite(slotId); }

    void AddTheme();
    /// Each gives the new slot's id.
    int AddColor();
    int AddSprite();
    void SetColorName(int slotId, const QString& name);
    void SetColor(QColor color, int themeId, int slotId);
    void SetSprite(const Sprite& sprite, int themeId, int slotId);
};

} // namespace fablewick
