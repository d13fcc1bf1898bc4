#pragma once

#include "core/widgets/View.h"
#include "economy/hardoffers/model/HardOffers_Data.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;
class HardOffers_Module;

/// A scene for trying a configuration of the hard offers by hand, without the rest of the application.
/// It reads config.json from a folder, and keeps the module's state in data.json beside it.
class Test_GameManager : public Component {
    Q_OBJECT

public:
    Test_GameManager(GameController& gc, QString folder, bool isFirstAppLaunch);
    ~Test_GameManager() override;

    void Open();

    Q_INVOKABLE void OpenShop();
    Q_INVOKABLE void ShowOffer();
    Q_INVOKABLE void OnTimeEnd();
    Q_INVOKABLE void Spending();
    Q_INVOKABLE void PhrasesIncrease();
    Q_INVOKABLE void SpendingAndPhrases();
    Q_INVOKABLE void OnBuy(const QString& iapId);
    Q_INVOKABLE void CloseApp();

protected:
    void Update(float) override;

private:
    const AB_Configuration* ChooseVariant(const HardOffers_ABData& config);
    void RegisterBanner();
    void SaveData() const;

    GameController& GC;
    HardOffers_Module& hardOffers_Module;
    const QString folder_;
    const bool isFirstAppLaunch;
    HardOffers_Data data_;
    View scene_{"HardOffersTestScene", Layer::Menu, this};
};

} // namespace fablewick
