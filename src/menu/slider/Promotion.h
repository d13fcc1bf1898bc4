#pragma once

#include "economy/offers/model/BOfferViewFile.h"

namespace fablewick {

class GameController;
class Node;

enum class EMainSliderMode {
    PromoteVIP,
    PromoteVIPStories,
    PromoteOffers,
    PromoteHardStartOffer,
    PromoteHardSpecialOffer
};

/// What the slider promotes at one launch: its plates, their texts, and where a tap on each leads.
class Promotion {
public:
    /// Chooses by the player's present state.
    explicit Promotion(GameController& gc);

    int PlatesCount() const { return int(PlatesSprites.size()); }
    void FillPlate(int index, Node& plate, bool current) const;
    void Open(int index) const;

private:
    EMainSliderMode ChooseMode() const;
    void AddWeeklyBooks();
    void AddBookOffers();
    void FillOfferTexts(int index, const Node& texts) const;

    GameController& GC;
    const EMainSliderMode Mode;
    std::vector<Sprite> PlatesSprites;
    std::vector<QString> SlidersBookIDs;
    std::vector<BOfferUISliderData> SlidersStyleExceptions;
};

} // namespace fablewick
