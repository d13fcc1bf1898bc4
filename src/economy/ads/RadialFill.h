#pragma once

#include "platform/scene/Graphic.h"

namespace fablewick {

/// A part of a disc, clockwise from its top.
class RadialFill : public fablewick::Graphic {
    Q_OBJECT

public:
    /// From 0 to 1.
    void SetFillAmount(qreal amount) { Change(amount_, amount); }
    qreal FillAmount() const { return amount_; }

protected:
    Painting Paint(qreal pixelsPerUnit) override;

private:
    qreal amount_ = 1;
};

} // namespace fablewick
