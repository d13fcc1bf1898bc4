/*
 * Maps a layer to its canvas: the enum value is the number and its key the name, so Menu gives 2
 * and "MenuCanvas".
 */
#include "core/widgets/Layers.h"

#include "platform/scene/Stage.h"

#include <QMetaEnum>

namespace fablewick {

Node& CanvasOf(Layer layer) {
    const QString name = QMetaEnum::fromType<Layer>().valueToKey(int(layer));
    return Stage::Current().Canvas(int(layer), name + "Canvas",
                                   layer == Layer::Reader ? Stage::Match::Height : Stage::Match::Width);
}

} // namespace fablewick
