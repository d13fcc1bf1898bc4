#pragma once

#include "core/widgets/Layers.h"
#include "platform/scene/Stage.h"
#include "social/model/ReciveRewardData.h"

namespace fablewick {

class Social_Module;

/// What the social windows have in common. Other players' names are only ever shown as plain text.
class SocialWindow : public fablewick::NodeComponent {
    Q_OBJECT

public:
    explicit SocialWindow(Social_Module& module) : module_(module) {}

    Q_INVOKABLE virtual void Close() { Host().Destroy(); }
    Q_INVOKABLE void OpenPolicy();

protected:
    template <class T = Node>
    T& Part(const QString& path) const {
        return *Host().Require<T>(path);
    }
    void SetText(const QString& path, const QString& text) const;
    void Show(std::initializer_list<const char*> paths, bool shown = true) const;
    void Hide(std::initializer_list<const char*> paths) const { Show(paths, false); }

    /// Fills a SocialReward of the template; a counter of nothing is hidden.
    void ShowAmounts(const QString& path, const Social_RewardData& amounts) const;
    /// Fills a SocialInviter of the template.
    void ShowInviter(const Inviter& inviter) const;
    /// Makes the field "CodeInput" upper-case what is typed.
    void UpperCaseCode() const;

    Social_Data& Data() const;

    Social_Module& module_;
};

template <class Window>
Window* CreateUI(const QString& templateName, Social_Module& module, Layer layer = Layer::Social) {
    return Stage::Current().Open<Window>(templateName, CanvasOf(layer), module);
}

/// Shows the e-mail address of the VK login, when it has one.
class GetEmailIfAvailable : public fablewick::NodeComponent {
    Q_OBJECT

public:
    explicit GetEmailIfAvailable(Social_Module& module) : module_(module) {}

private:
    void Awake() override;

    Social_Module& module_;
};

/// Keeps the child "Body" just below the child "Header", however tall the header is. The body shows once
/// it has its place.
class Social_UIElement_ProfileScaler : public fablewick::NodeComponent {
    Q_OBJECT

    void Awake() override;
    void Place() const;
};

/// Turns its node an eighth at a time.
class Social_UIElement_LoadingImage : public fablewick::NodeComponent {
    Q_OBJECT

    void Update(float deltaTime) override;

    float time = 0;
};

} // namespace fablewick
