#pragma once

#include "platform/scene/Node.h"

namespace fablewick::chat {

class ModuleC;

/// A screen or panel of the chat stories: the component on its template's root.
class Screen : public NodeComponent {
    Q_OBJECT

public:
    explicit Screen(ModuleC& chatModule) : module(chatModule) {}

    /// Destroys the screen.
    Q_INVOKABLE virtual void Close() { Host().Destroy(); }
    /// What the back key does while this is the foremost screen.
    virtual void OnBackKey() { Close(); }

    /// The shown screen that is drawn last, panels inside other screens included; null when none is shown.
    static Screen* ForemostUnder(const Node& node);

protected:
    /// A part that the template is known to have; see Node::Require.
    template <class T = Node>
    T& Part(const QString& path) const {
        return *Host().Require<T>(path);
    }

    ModuleC& module;
};

} // namespace fablewick::chat
