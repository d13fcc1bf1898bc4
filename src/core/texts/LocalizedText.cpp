#include "core/texts/LocalizedText.h"

#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"

namespace fablewick {

// Written as soon as the screen is built, so that what its code writes afterwards stays.
void LocalizedText::Awake() {
    if (key.isEmpty())
        return;
    if (auto* label = qobject_cast<Label*>(&Host()))
        label->SetText(Localiz::G(key));
    else
        Host().SetAccessibleName(Localiz::G(key));
}

void LocalizedText::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const LocalizedText&>(source);
    key = from.key;
}

} // namespace fablewick
