/*
 * Drives the hard offers by hand: Open loads config.json, picks a variant and starts the module,
 * and the button handlers then feed it single triggers. The record data_ is shared, since the
 * module changes it in place while this object shows it on every update and writes it to
 * data.json. Open has to run first, because the module ignores triggers until Init. The variant
 * chosen at the first launch is kept in the record and looked up again at later ones.
 */
#include "economy/hardoffers/Test_GameManager.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/texts/LocalizController.h"
#include "core/util/Extensions.h"
#include "core/util/JsonHelper.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "platform/Platform.h"

namespace fablewick {
namespace {

constexpr auto configDataFileName = "/config.json";
constexpr auto gameDataFileName = "/data.json";

} // namespace

Test_GameManager::Test_GameManager(GameController& gc, QString folder, bool isFirstAppLaunch)
    : GC(gc), hardOffers_Module(*gc.HO_ModuleC), folder_(std::move(folder)),
      isFirstAppLaunch(isFirstAppLaunch) {}

Test_GameManager::~Test_GameManager() {
    // With the module off nothing is written, so a launch whose config did not load leaves the
    // earlier state in data.json.
    if (hardOffers_Module.IsModuleEnabled())
        SaveData();
}

void Test_GameManager::Open() {
    GC.LocalizC->Init();
    scene_.Show();
    OwnDebug::Log(isFirstAppLaunch ? "First app launch" : "Open app");
    auto config = JsonHelper::LoadDataFromPath<HardOffers_ABData>(folder_ + configDataFileName);
    if (!config || !config->Enabled)
        return;
    // Has to come before Init, which receives these same packs and variants.
    LeaveOutUnsoundAmounts(*config);
    // A first launch overwrites any data.json in the folder with the defaults; a later one falls
    // back to the defaults if the file cannot be loaded.
    if (isFirstAppLaunch)
        SaveData();
    else
        data_ = JsonHelper::LoadDataFromPath<HardOffers_Data>(folder_ + gameDataFileName).value_or(data_);

    if (const AB_Configuration* variant = ChooseVariant(*config)) {
        // Later launches find their variant by this id, so a random draw is made once and then
        // kept.
        data_.CondifID = variant->ID;
        hardOffers_Module.Init(data_, *variant, config->Offers);
        RegisterBanner();
    }
}

const AB_Configuration* Test_GameManager::ChooseVariant(const HardOffers_ABData& config) {
    const auto& variants = config.AB_Variants;
    // With no variants, "Random" falls through to the lookup by id, which has nothing to find. The
    // result points into config and must not outlive it.
    if (isFirstAppLaunch && config.AB_Mode == u"Random" && !variants.empty())
        return &variants[GC.platform.random.Range(0, int(variants.size()) - 1)];
    const QString id = isFirstAppLaunch ? config.AB_Mode : data_.CondifID;
    return Extensions::MyFirst(variants, [&](const AB_Configuration& variant) { return variant.ID == id; });
}

void Test_GameManager::RegisterBanner() {
    hardOffers_Module.RegisterBannerTimerText(&scene_.Part<Label>("BannerTimer"),
                                              &scene_.Part<Label>("BannerProfit"));
    hardOffers_Module.RegisterStoryTimerText(&scene_.Part<Label>("StoryTimer"));
    hardOffers_Module.RegisterOfferCreateHandler([] { OwnDebug::Log("!!! OnOfferCreate"); });
}

void Test_GameManager::SaveData() const {
    if (const Status saved = JsonHelper::SaveDataToPath(data_, folder_ + gameDataFileName); !saved)
        OwnDebug::LogError(saved.Message());
}

void Test_GameManager::Update(float) {
    scene_.SetText("TimeText", "Time: " + GC.platform.clock.LocalNow().ToString("HH:mm:ss"));
    scene_.SetText("DataText", "Data: " + QString(Json::Write(data_)).replace(',', ", "));
}

void Test_GameManager::OpenShop() {
    OwnDebug::Log("Open shop");
    hardOffers_Module.Purchase_CloseShop();
}

void Test_GameManager::ShowOffer() {
    OwnDebug::Log("Show offer");
    hardOffers_Module.ShowOffer();
}

void Test_GameManager::OnTimeEnd() {
    OwnDebug::Log("On time end");
    hardOffers_Module.Offer_OnTimeEnd();
}

void Test_GameManager::Spending() {
    OwnDebug::Log("Spending");
    hardOffers_Module.FirstSpending_Register();
}

void Test_GameManager::PhrasesIncrease() {
    OwnDebug::Log("PhrasesIncrease");
    hardOffers_Module.FirstSpending_IncreasePhrasesCount();
}

void Test_GameManager::SpendingAndPhrases() {
    OwnDebug::Log("Spending + 5 Phrases");
    hardOffers_Module.FirstSpending_Register();
    // The spending is registered first, because lines are counted only after it.
    for (int phrase = 0; phrase < 5; ++phrase)
        hardOffers_Module.FirstSpending_IncreasePhrasesCount();
}

void Test_GameManager::OnBuy(const QString& iapId) {
    hardOffers_Module.Purchase_Register(iapId);
}

// Only logs; the state is written when this object is destroyed.
void Test_GameManager::CloseApp() {
    OwnDebug::Log("Close app");
}

} // namespace fablewick
