#pragma once

#include "core/widgets/View.h"

namespace fablewick {

class GameController;

/// The bar with the balances. Currency 0 is keys and 1 is diamonds.
class TopBar {
public:
    /// The controller answers its buttons.
    TopBar(GameController& gc, QObject* controller)
        : GC(gc), TopBlockGO("TopBlock", Layer::TopBar, controller) {}

    /// As the main menu has it.
    void Show();
    void Hide() { TopBlockGO.Hide(); }
    /// In its lighter look, which lies over the reader.
    void SetOverlay(bool visible, bool withButtons);
    void MakeRoomForNotch(qreal offset);

    void UpdateCurrencies();
    void UpdateAccountType();
    void ShowPluses(bool visible);
    Node& CurrencyIcon(int currency) const { return *Plate(currency).Require("Icon"); }
    Node& KeysTimerBlock() const { return TopBlockGO.Part("KeysTimerBlock"); }

    void StartCountUp(int currency, int step, int amount);
    void StepCountUp();
    void StopCountUp();

private:
    Node& Plate(int currency) const { return TopBlockGO.Part(currency == 0 ? "Keys" : "Diamonds"); }
    int Balance(int currency) const;
    void ShowValue(int currency, int value);

    GameController& GC;
    View TopBlockGO;
    bool CA_Active = false;
    int CA_CurrencyIndex = 0;
    int CA_CurValue = 0;
    int CA_StepValue = 0;
};

} // namespace fablewick
