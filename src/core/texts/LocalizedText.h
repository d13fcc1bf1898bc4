#pragma once

#include "platform/scene/NodeComponent.h"

namespace fablewick {

/// Shows a fixed key's text on its label. On any other node the text is the accessible name.
class LocalizedText : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER key)

public:
    QString key;

protected:
    void Awake() override;
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

} // namespace fablewick
