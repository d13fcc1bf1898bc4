/*
 * Turns a character into a list of sprite layers and the list into child pictures of a node.
 * PortraitLayers decides the names from the current look, the worn outfit and the sprites that
 * exist; Portraits loads them and gives every picture the same place and scale, taken once from a
 * sample in the scene. VariantPlates finds, wires and highlights the three plates that show such
 * portraits.
 */
#include "reader/appearance/Portraits.h"

#include "platform/base/Format.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

// Divides a sprite's pixel size into scene units: 400 by 600 pixels become 200 by 300.
constexpr qreal PixelsPerUnit = 2;

}

Portraits::Portraits(ReaderContext& context) : context_(context) {
    // Read at construction, before any FillChPentagon call can destroy the children of a character
    // node, this sample among them.
    const Node& sample =
        context.parts.FirstChild(context.parts.Need(context.sceneRoot, "SecondRoleBlock/5Agnle/Character"));
    ChStansartLP = sample.LocalPosition();
    ChStansartLS = sample.LocalScale();
}

std::vector<Portraits::Layer> Portraits::BuildCharacterSpritesList(const AJMetaCharacterData& character,
                                                                   EChEmotion emotion, int lookN,
                                                                   bool wardrobeMode) const {
    const BundlesController& content = context_.BC;
    // Built anew on each call, so a changed look or clothes variable shows in the next portrait.
    const PortraitLayers rules{
        .bookId = context_.BookID,
        .meta = context_.Meta,
        .look = look,
        .races = context_.DC.GetRacesList(),
        .wornOutfit =
            context_.DC.FlowPlayer->GetVariableValueByName("Clothes." + character.ClothesVariableName),
        .spriteExists = std::bind_front(&BundlesController::IsCharacterSpriteExist, &content),
        .findClothes = std::bind_front(FindClothes,
                                       std::bind_front(&BundlesController::IsCharacterSpriteExist, &content)),
    };
    std::vector<Layer> layers;
    // The order of the names is kept, because FillChPentagon adds the pictures in that order.
    for (const QString& name : rules.Names(character, emotion, lookN, wardrobeMode)) {
        if (const Sprite sprite = content.GetCharacterSprite(name))
            layers.push_back({name, sprite});
    }
    return layers;
}

void Portraits::FillChPentagon(Node& root, const std::vector<Layer>& layers) const {
    // Refilling replaces the old portrait; an empty list just clears the node.
    root.DestroyChildren();
    for (const Layer& layer : layers) {
        auto* picture = root.AddChild<Picture>(layer.name);
        picture->SetSprite(layer.sprite);
        // Lets a tap through to the plate that carries the handler.
        picture->SetBlocksPointer(false);
        picture->SetSize(QSizeF(layer.sprite.Size()) / PixelsPerUnit);
        picture->SetLocalPosition(ChStansartLP);
        picture->SetLocalScale(ChStansartLS);
    }
}

void Portraits::FillWithHero(Node& root, EChEmotion emotion, int lookN, bool wardrobeMode) const {
    const auto& characters = context_.Meta.Characters;
    const auto hero = std::ranges::find(characters, "Main", &AJMetaCharacterData::BaseNameInAtlas);
    // Without a character named "Main" the node keeps what it showed before.
    if (hero != characters.end())
        FillChPentagon(root, BuildCharacterSpritesList(*hero, emotion, lookN, wardrobeMode));
}

VariantPlates::VariantPlates(PartFinder& parts, const Node& window) {
    for (int n = 0; n < Count; ++n) {
        // Node names count from 1 while indices count from 0: plates[0] is "1Variant".
        plates[n] = &parts.Need(window, Format("{0}Variant", n + 1));
        characters[n] = &parts.Need(*plates[n], "Character");
    }
}

void VariantPlates::OnChosen(const ReaderContext& context, const Callback<int>& handler) const {
    for (int n = 0; n < Count; ++n)
        context.AssignHandler(ReaderContext::Feel::Plain, *plates[n], [handler, n] { handler(n); });
}

void VariantPlates::Highlight(int chosen) const {
    for (int n = 0; n < Count; ++n) {
        // The negative x scale mirrors the plate; the chosen one is also drawn larger.
        const qreal scale = n == chosen ? 0.71 : 0.45;
        plates[n]->SetLocalScale({-scale, scale});
    }
}

} // namespace fablewick
