/*
 * Fills, shows and closes the windows of both kinds of hard offer. Show has the subclass fill the
 * window through Init, sets the time, brings the window to the front and locks the escape handler,
 * which Close unlocks. Buying is handed to HardOffers_Module, whose ladder and saved record supply
 * the packs.
 */
#include "economy/hardoffers/HardOfferWindows.h"

#include "core/texts/Localiz.h"
#include "economy/ModuleHelper.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/hardoffers/model/HardOffers_ProfitText.h"
#include "economy/hardoffers/model/OfferLadder.h"
#include "menu/MenuUIController.h"

namespace fablewick {
namespace {

/// What one plate shows.
struct HardOffers_SingleOffer {
    // A reference, so the pack must outlive this object; both users fill the plate within the same
    // statement.
    const HardOffers_Offer& pack;
    QString iapId;
    float profit;
    /// Its plate in the start offer, or -1.
    int plate;
    /// The picture of its keys, from 0 for the smallest to 2.
    int ticketsSize;

    void Fill(const Node& plate) const {
        plate.Require<Label>("DiamondsCount")->SetText(QString::number(pack.DiamondsCount));
        plate.Require<Label>("TicketsCount")->SetText(QString::number(pack.TicketsCount));
        plate.Require<Label>("Cost/Text")->SetText(ModuleHelper::GetLocalizedPrice(iapId));
        // The parameter hides the member of the same name, so the plate's number needs `this`.
        plate.Require<Picture>("DiamondsImage")->SetSource(HardPackDiamondsPicture(pack, this->plate));
        plate.Require<Picture>("TicketsImage")->SetSource(Format("shop/keys_{0}", ticketsSize));
        Label& label = *plate.Require<Label>("Profit/Text");
        label.SetText(HardOffers_ProfitText::GetProfitText(profit, label.FontSize()));
        // Set both ways, so that a refill can bring the badge back as well as hide it.
        plate.Require("Profit")->SetActive(!label.Text().isEmpty());
    }
};

// Has to follow Fill, which may switch the profit badge on again.
void Check(const Node& plate) {
    plate.Require("Profit")->SetActive(false);
    plate.Require("Cost")->SetActive(false);
    plate.Require("Done")->SetActive(true);
}

} // namespace

QString HardPackDiamondsPicture(const HardOffers_Offer& pack, int plate) {
    // Each comparison that holds adds one: 14 diamonds give 0, 15 give 1 and 75 give 2.
    const int size = plate >= 0 ? plate : (pack.DiamondsCount >= 15) + (pack.DiamondsCount >= 75);
    // Sizes 0, 1 and 2 map to pictures 0, 1 and 3; the clamp keeps the index inside the array.
    return Format("shop/diamonds_{0}", std::array{0, 1, 3}[std::clamp(size, 0, 2)]);
}

void HardOfferWindow::Show() {
    Init();
    // Sets the time before the window is seen, without waiting for the next update.
    Update(0);
    Host().BringToFront();
    Host().SetActive(true);
    menu_.LockEscapeHandler();
}

void HardOfferWindow::Close() {
    // The module also closes windows that are hidden, and those hold no lock to give back.
    if (Host().IsActive())
        menu_.UnlockEscapeHandler();
    Host().SetActive(false);
}

void HardOfferWindow::Update(float) {
    Host().Require<Label>("TimeText")->SetText(module_.TimeLeft(" : "));
}

void HardOffers_StartOffer::Init() {
    const OfferLadder& ladder = module_.Ladder();
    const int bonus = ladder.Config().StartOfferBonus;
    Host().Require<Label>("BonusValue")->SetText(QString::number(bonus));
    Host().Require<Label>("BonusDescription")->SetText(Localiz::G("Offer_Bonus_Text", {bonus}));
    for (int number = 0; number < OfferLadder::StartPacksCount; ++number) {
        const Node& plate = *Host().Require(Format("Pack{0}", number));
        const HardOffers_Offer& pack = *ladder.StartPack(number);
        HardOffers_SingleOffer{pack, pack.IAPId, ladder.ColumnProfit(pack), number, number}.Fill(plate);
        if (ladder.IsStartPackBought(number))
            Check(plate);
    }
}

void HardOffers_StartOffer::Buy(int number) {
    if (!module_.Ladder().IsStartPackBought(number))
        module_.StartOffer_OnBuy(number);
}

void HardOffers_SpecialOffer::Init() {
    const HardOffers_Data& data = *module_.GetSaveData();
    const HardOffers_Offer& pack = *module_.Ladder().GetOfferById(data.CurrentOffer);
    Host()
        .Require<Picture>("Background")
        ->SetSource(Format("hardoffers/background_{0}", std::clamp(data.CurrentBgNumber, 1, 3)));
    // 199 keys give 0, 200 give 1 and 500 give 2.
    const int ticketsSize = (pack.TicketsCount >= 200) + (pack.TicketsCount >= 500);
    // The product id and profit come from the saved record, not from the pack.
    HardOffers_SingleOffer{pack, data.CurrentIapId, data.CurrentProfit, -1, ticketsSize}.Fill(Host());
}

void HardOffers_SpecialOffer::Buy() {
    module_.Offer_OnBuy();
}

} // namespace fablewick
