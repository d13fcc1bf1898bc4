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

    /// Scrolled to the diamonds, or to the keys.
    void Open(bool diamonds);
    Q_INVOKABLE void Close();
    /// Builds an open shop again.
    void Reload();
    bool isOpened() const { return OpenState; }

private:
    GameController& GC;
    bool OpenState = false;
};

} // namespace fablewick
