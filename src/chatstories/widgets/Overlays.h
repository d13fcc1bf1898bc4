#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick::chat {

/// A short message that fades in, stays longer the longer it is, and goes at a tap.
class Tost : public Component {
    Q_OBJECT

public:
    /// Replaces the message that is showing.
    void Show(const QString& message);
    Q_INVOKABLE void Hide();

private:
    Routine Appear(qsizetype length);
    Routine Disappear();

    View tostGroup{"ChatToast", Layer::Overlays, this};
    bool hiding_ = false;
};

/// Covers the screen while anyone waits for the server or the content host. Each waiting screen holds it,
/// and it goes when the last has let go: one that ends its wait, or is destroyed, ends no other's.
class LoadingView : public Component {
public:
    void Show(const QObject* owner);
    /// Lets go of that owner's hold, if it has one.
    void Hide(const QObject* owner);
    bool IsShown() const { return container.IsOpen(); }

protected:
    void Update(float deltaTime) override;

private:
    View container{"ChatLoading", Layer::Overlays, this};
    std::vector<const QObject*> owners_;
    /// Degrees, clockwise.
    float turned_ = 0;
};

} // namespace fablewick::chat
