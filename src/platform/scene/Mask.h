#pragma once

#include "platform/scene/Node.h"

namespace fablewick {

/// Its children are neither drawn nor hit outside its rectangle.
class Mask : public fablewick::Node {
    Q_OBJECT

public:
    Mask() { setClip(true); }
};

} // namespace fablewick
