#pragma once

#include "reader/model/PortraitLayers.h"
#include "reader/screen/ReaderContext.h"

namespace fablewick {

/// Draws a character as a stack of pictures from the chapter's atlases.
class Portraits {
public:
    struct Layer {
        QString name;
        Sprite sprite;
    };

    explicit Portraits(ReaderContext& context);

    /// Missing pictures are left out. For `lookN` see PortraitLayers.
    std::vector<Layer> BuildCharacterSpritesList(const AJMetaCharacterData& character, EChEmotion emotion,
                                                 int lookN, bool wardrobeMode) const;
    void FillChPentagon(Node& root, const std::vector<Layer>& layers) const;
    void FillWithHero(Node& root, EChEmotion emotion, int lookN, bool wardrobeMode) const;

    HeroLook look;

private:
    ReaderContext& context_;
    QPointF ChStansartLP;
    QPointF ChStansartLS;
};

/// The three plates of the look window or the wardrobe, each with the hero in one variant.
struct VariantPlates {
    VariantPlates(PartFinder& parts, const Node& window);

    void OnChosen(const ReaderContext& context, const Callback<int>& handler) const;
    void Highlight(int chosen) const;

    static constexpr int Count = 3;
    std::array<Node*, Count> plates{};
    std::array<Node*, Count> characters{};
};

} // namespace fablewick
