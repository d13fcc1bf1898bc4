#pragma once

#include "reader/screen/ReaderContext.h"

namespace fablewick {

/// The fade through black between two sub-chapters. It locks the back key and takes every tap.
class SubchapterDivider {
public:
    explicit SubchapterDivider(ReaderContext& context);

    /// The action runs when the screen is fully dark.
    void Show(Action action);
    void Hide();
    void UpdateSubchapterDivider(float deltaTime);

private:
    ReaderContext& context_;
    Picture& SubChapterDivider = *context_.RootTF.AddChild<Picture>("SubchapterDivider");
    Action SubChapterDividerHandler;
    /// Runs from 1 down to 0 in each direction.
    float SubchapterDividerTimer = 0;
    bool darkening_ = false;
};

} // namespace fablewick
