#pragma once

#include "platform/scene/Node.h"

namespace fablewick {

/// A helper that corrects its node before it is first drawn, and in every frame after.
class EveryFrame : public fablewick::NodeComponent {
    Q_OBJECT

protected:
    virtual void Apply() = 0;

    void Start() override { Apply(); }
    void Update(float) override { Apply(); }
};

/// Centres its label while it has one line, and aligns it left once it wraps.
class OneLineTextAlign : public fablewick::EveryFrame {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment oneLineAlignment MEMBER oneLineAlignment)
    Q_PROPERTY(Qt::Alignment multiLineAlignment MEMBER multiLineAlignment)

    void Apply() override;

    Qt::Alignment oneLineAlignment = Qt::AlignCenter;
    Qt::Alignment multiLineAlignment = Qt::AlignLeft | Qt::AlignVCenter;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

/// Keeps its node as wide as the span of its children.
class MyContentSizeFitter : public fablewick::EveryFrame {
    Q_OBJECT

    void Apply() override;
};

/// Fits its node to the bounds of all its descendants, once it has any, and never again.
class MyContentSizeFitterV2 : public fablewick::EveryFrame {
    Q_OBJECT

    void Apply() override;

    bool setuped = false;
};

/// Makes its picture cover the parent, at the sprite's proportions.
class MyEnvelopeParent : public fablewick::EveryFrame {
    Q_OBJECT

    void Apply() override;

    bool enveloping_ = false;
};

/// Lets its node follow its content's size up to a cap.
class MyLayoutElement : public fablewick::EveryFrame {
    Q_OBJECT
    Q_PROPERTY(bool maxHeightEnable MEMBER maxHeightEnable)
    Q_PROPERTY(qreal maxHeight MEMBER maxHeight)
    Q_PROPERTY(bool maxWidthEnable MEMBER maxWidthEnable)
    Q_PROPERTY(qreal maxWidth MEMBER maxWidth)

    void Apply() override;

    bool maxHeightEnable = false;
    qreal maxHeight = 0;
    bool maxWidthEnable = false;
    qreal maxWidth = 0;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

/// Insets its node by one of two rectangles, whose x, y, width and height are left, top, right and bottom.
class CustomSafeArea : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(QRectF defaultOffset MEMBER defaultOffset)
    Q_PROPERTY(QRectF iphoneXOffset MEMBER iphoneXOffset)

    void Start() override;

    QRectF defaultOffset;
    QRectF iphoneXOffset;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

/// Anchors its panel to the screen's safe area, which is the whole screen.
class SafeRect : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(bool ignoreBotOffset MEMBER ignoreBotOffset)
    Q_PROPERTY(bool ignoreTopOffset MEMBER ignoreTopOffset)

    void Awake() override;

    bool ignoreBotOffset = true;
    bool ignoreTopOffset = false;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

/// Stretches its node down to a target's lower edge, and `bottom` beyond.
class SizeBy : public fablewick::EveryFrame {
    Q_OBJECT
    Q_PROPERTY(fablewick::Node* target MEMBER target)
    Q_PROPERTY(qreal bottom MEMBER bottom)

    void Apply() override;

    Node* target = nullptr;
    qreal bottom = 0;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

/// Switches another node on when it starts.
class EnableMenu : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(fablewick::Node* menu MEMBER MenuGO)

    void Start() override;

    Node* MenuGO = nullptr;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

} // namespace fablewick
