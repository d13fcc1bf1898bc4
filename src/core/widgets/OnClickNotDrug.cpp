#include "core/widgets/OnClickNotDrug.h"

#include "platform/scene/Node.h"

namespace fablewick {

void OnClickNotDrug::Awake() {
    Host().On(Pointer::Down, this, [this](const PointerEvent&) { draging = false; });
    Host().On(Pointer::BeginDrag, this, [this](const PointerEvent&) { draging = true; });
    Host().OnClick(this, [this] {
        if (draging || !Enable)
            return;
        Host().CallHandler(handler_);
        emit onClickEvent();
    });
}

} // namespace fablewick
