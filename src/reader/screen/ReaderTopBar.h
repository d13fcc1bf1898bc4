#pragma once

#include "reader/screen/BookSkin.h"

namespace fablewick {

struct KarmaUIInfo {
    QString KarmaVariable;
    Picture* KarmaImg = nullptr;
    /// Bad, normal, good.
    std::array<Sprite, 3> States;
    int GoodBorder = 0;
    int BadBorder = 0;
};

/// The home button, the balances with their ways to the shop, and the karma meter.
class ReaderTopBar {
public:
    ReaderTopBar(ReaderContext& context, const BookSkin& skin);

    /// The plate of the book's own currencies.
    static Node& BalancePlate(ReaderContext& context, const BookSkin& skin);

    /// Keys, diamonds, then the book's own currencies.
    void SetCurrenciesValue(const std::vector<int>& values);
    void UpdateKarmaState();

private:
    void AddBalanceLabel(Label& label);
    void BuildStandardPlates(Node& plate);
    void BuildKarmaMeter(Node& plate);
    void WireHomeButton();
    void WireShopButtons(const Node& wallet);
    void GoHome();

    ReaderContext& context_;
    const BookSkin& skin_;
    std::vector<Label*> CurrenciesValues;
    std::optional<KarmaUIInfo> KarmaInfo;
};

} // namespace fablewick
