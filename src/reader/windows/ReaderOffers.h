#pragma once

#include "reader/screen/ReaderContext.h"

namespace fablewick {

struct BOffer;
struct BOfferGameData;

/// The window and the button of the book's offer, and the button of the current hard offer. The two
/// buttons share a place, which the book's offer takes while it lasts.
class ReaderOffers {
public:
    explicit ReaderOffers(ReaderContext& context) : context_(context) {}

    void GenerateUIForOffers(const QString& offerId, bool isNew);
    void OpenOfferWindow();
    void CloseOfferWindow();
    bool IsOfferWindowShowed() const { return OfferWindowGO && OfferWindowGO->IsActive(); }
    void SetOpenOfferBtnVisibility(bool visible);
    void DestroyOffersUI();
    void CheckDelayedOfferRoutines();
    /// Shows the window alone, above the menu, until the screen is next hidden.
    void SetIsolated(bool isolated);

    void CreateHardOffersUI_IfNeeds();
    void DestroyHardOffersUI_IfNeeds();

private:
    Status FillWindow(Node& window, const BOffer& definition, const BOfferGameData& offer);
    Node& BuildOpenOfferBtn(const Sprite& sprite);
    Sprite OfferSprite(const QString& name) const;
    void HideOfferWindow();
    void UpdateTimersOfferHandler(int seconds);

    ReaderContext& context_;
    GameController& GC = context_.GC;
    Node* OfferWindowGO = nullptr;
    Node* OfferOpenBtnGO = nullptr;
    Label* OfferOpenBtnTimerLabel = nullptr;
    Label* OfferMainTimerLabel = nullptr;
    RoutineHandle DelayedOfferWindowOpening;
    Node* hardOfferButton_ = nullptr;
    /// While isolated: the scale that the windows have in the reader.
    std::optional<QPointF> windowsScale_;
};

} // namespace fablewick
