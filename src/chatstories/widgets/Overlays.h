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

/// Covers the screen while it waits for the server or the content host.
class LoadingView : public Component {
public:
    void Show() { container.Show(); }
    void Hide() { container.Hide(); }
    bool IsShown() const { return container.IsOpen(); }

protected:
    void Update(float deltaTime) override;

private:
    View container{"ChatLoading", Layer::Overlays, this};
    /// Degrees, clockwise.
    float turned_ = 0;
};

} // namespace fablewick::chat
