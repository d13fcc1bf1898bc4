#pragma once

#include "platform/loop/FrameLoop.h"
#include "tests/support/StageDriver.h"

namespace fablewick {

/// A frame loop and nothing else.
class LoopTest : public testing::Test, public Frames {
protected:
    FrameLoop loop;
};

/// An empty stage, for testing nodes and components without the application.
class SceneTest : public testing::Test, public StageDriver {
protected:
    SceneTest() { stage.show(); }

    template <class T = Node>
    T& Add(Node& parent, const QString& name, QSizeF size, QPointF at = {}) {
        T& node = *parent.AddChild<T>(name);
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(at);
        return node;
    }

    FrameLoop loop;
    Stage stage{{450, 800}};
    Node& canvas = stage.Canvas(-1, "Canvas");
};

} // namespace fablewick
