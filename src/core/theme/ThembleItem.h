#pragma once

#include "platform/scene/NodeComponent.h"

#include <QColor>

namespace fablewick {

class Graphic;

/// A choice of colour slot that several elements may share.
class ThembleItemColor : public QObject {
    Q_OBJECT

public:
    explicit ThembleItemColor(int colorId = 0) : ColorId(colorId) {}

    void ChangeId(int colorId) {
        ColorId = colorId;
        emit OnChange();
    }

    int ColorId;

signals:
    void OnChange();
};

/// Gives its label or picture the current theme's colour for a slot, and fades when the theme changes.
class ThembleItem : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(bool changeColor MEMBER ChangeColor)
    Q_PROPERTY(int slot READ SlotId WRITE SetSlot)

public:
    enum Slot { Text, MutedText, Plate, Ground, LightText, Selected, Unselected, Danger };
    Q_ENUM(Slot)

    ThembleItem() { SetSlot(Text); }

    /// Recolours at once, without a fade.
    void SetTIColor(std::shared_ptr<ThembleItemColor> color);
    void SetSlot(int slotId) { SetTIColor(std::make_shared<ThembleItemColor>(slotId)); }
    int SlotId() const { return TIColor->ColorId; }

    bool ChangeColor = true;

protected:
    void Awake() override;
    void Start() override { Recolor(); }

private:
    QColor ThemeColor() const;
    void Recolor();
    Routine Fade();

    std::shared_ptr<ThembleItemColor> TIColor;
    Graphic* graphics = nullptr;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

} // namespace fablewick
