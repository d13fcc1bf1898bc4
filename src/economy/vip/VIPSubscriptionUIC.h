#pragma once

#include "core/widgets/View.h"
#include "economy/model/ShopTypes.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// The window that sells VIP.
class VIPSubscriptionUIC : public Component {
    Q_OBJECT

public:
    explicit VIPSubscriptionUIC(GameController& gc) : GC(gc) {}

    /// Opens after an internet check. The separate edition has no such window.
    void Open(EVIPWindowReferer referer);
    Q_INVOKABLE void Close();
    bool isOpened() const { return IsOpenedState; }
    /// The ratio is the screen's height over that of a 9:16 screen of the same width.
    void Adapt(float ratio);

    Q_INVOKABLE void Subscribe();
    Q_INVOKABLE void OpenPricacyPolicy();
    Q_INVOKABLE void OpenTermsOfUse();

    EVIPWindowReferer Referer = EVIPWindowReferer::Shop;
    bool FromSponsorScreen = false;

protected:
    void Update(float deltaTime) override;

private:
    void Show(EVIPWindowReferer referer);
    void ShowPrice();
    void ShowTerms(const QString& price);

    GameController& GC;
    View RootGO{"VIPWindow", Layer::Offers, this};
    bool IsOpenedState = false;
    /// Fixed at the first opening of the run.
    int PlatesCount = 0;
    float ratio_ = 1;
};

} // namespace fablewick
