#pragma once

#include "platform/scene/Node.h"

namespace fablewick {

/// The main edition's trailer: its node's children are scenes, which fade in and drift past in turn.
class Trailer : public NodeComponent {
protected:
    void OnEnable() override { played_ = 0; }
    void Update(float deltaTime) override {
        constexpr double SceneSeconds = 4;
        constexpr double FadeSeconds = 0.6;
        played_ += deltaTime;
        const double inScene = std::fmod(played_, SceneSeconds);
        const auto scenes = Host().Children();
        const Node* current = scenes[std::size_t(played_ / SceneSeconds) % scenes.size()];
        for (Node* scene : scenes) {
            scene->SetActive(scene == current);
            scene->setOpacity(std::min({inScene, SceneSeconds - inScene, FadeSeconds}) / FadeSeconds);
        }
        current->Child(u"Picture")->SetAnchoredPosition({std::lerp(40.0, -40.0, inScene / SceneSeconds), 0});
    }

private:
    double played_ = 0;
};

} // namespace fablewick
