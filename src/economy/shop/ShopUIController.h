#pragma once

#include "core/widgets/View.h"
#include "economy/model/ShopTypes.h"
#include "platform/loop/Component.h"

namespace fablewick {

class FreeDiamonds;
class GameController;

/// The shop: one scrolling screen of diamond and key packs, with the free diamond and the VIP promotion.
class ShopUIController : public Component {
    Q_OBJECT

public:
    explicit ShopUIController(GameController& gc);
    ~ShopUIController() override;

    /// Scrolled to the diamonds, or to the keys.
    void Open(bool diamonds);
    Q_INVOKABLE void Close();
    /// Builds an open shop again.
    void Reload();
    bool isOpened() const { return OpenState; }

    void InitPurchase(EShopSection section, int id);
    Q_INVOKABLE void ShowVIP_Window();
    Q_INVOKABLE void GetFreeDiamond();
    Q_INVOKABLE void OpenCalendar();

protected:
    void Update(float deltaTime) override;

private:
    void BuildList();
    void BuildGrid(Node& pattern, EShopSection section);
    void FillPack(Node& plate, const InAppData& row);
    void RefreshBonusPlate();
    void BeginVisit();
    void OnScrollChanged();

    GameController& GC;
    View RootGO{"ShopScreen", Layer::MenuScreens, this};
    std::unique_ptr<FreeDiamonds> freeDiamonds_;
    /// Null while the shop is closed.
    QPointer<Node> GeneratedList;
    /// Seconds to the free-diamond plate's next refresh, while it shows its timer.
    float BonusDiamondTimer = -1;
    bool OpenState = false;
};

} // namespace fablewick
