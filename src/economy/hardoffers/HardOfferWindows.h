#pragma once

#include "platform/scene/Node.h"

namespace fablewick {

class HardOffers_Module;
class MenuUIController;
struct HardOffers_Offer;

/// The picture of a pack's diamonds: by its plate in the start offer, by its amount in a special offer
/// (plate -1).
QString HardPackDiamondsPicture(const HardOffers_Offer& pack, int plate);

/// An offer's window. It exists, shown or hidden, for as long as the offer runs.
class HardOfferWindow : public NodeComponent {
    Q_OBJECT

public:
    HardOfferWindow(HardOffers_Module& module, MenuUIController& menu) : module_(module), menu_(menu) {}

    /// Fills the window from the module's state.
    virtual void Init() = 0;
    void Show();
    Q_INVOKABLE void Close();

protected:
    void Update(float) override;

    HardOffers_Module& module_;

private:
    MenuUIController& menu_;
};

/// Three packs, and a bonus for buying them all.
class HardOffers_StartOffer : public HardOfferWindow {
    Q_OBJECT

public:
    using HardOfferWindow::HardOfferWindow;

    void Init() override;
    Q_INVOKABLE void Buy(int number);
};

/// One pack.
class HardOffers_SpecialOffer : public HardOfferWindow {
    Q_OBJECT

public:
    using HardOfferWindow::HardOfferWindow;

    void Init() override;
    Q_INVOKABLE void Buy();
};

} // namespace fablewick
