#pragma once

#include "platform/scene/NodeComponent.h"

namespace fablewick {

/// A tap that does not count when the finger dragged.
class OnClickNotDrug : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(QString handler MEMBER handler_)
    Q_PROPERTY(bool enable MEMBER Enable)

public:
    bool Enable = true;

signals:
    void onClickEvent();

protected:
    void Awake() override;

private:
    QString handler_;
    bool draging = false;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

} // namespace fablewick
