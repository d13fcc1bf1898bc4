/*
 * Keeps three windows as View members of one component and shows or hides them on request. The
 * Q_INVOKABLE methods can be called by name through Qt's meta-object system, so the compiler does
 * not notice a call that a rename leaves behind.
 */
#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// The windows that lead to another build: moving the saved state, and the end of a single-book edition.
class EditionWindows : public Component {
    Q_OBJECT

public:
    explicit EditionWindows(GameController& gc) : GC(gc) {}

    void OpenIOSMoveToAnotheBuildWindow(int launches);
    Q_INVOKABLE void IOSMAB_DownloadButton();
    Q_INVOKABLE void IOSMAB_CopyButton();
    Q_INVOKABLE void IOSMAB_LaterButton() { IOSMoveToAnotheBuildWindowTF.Hide(); }

    void OpenIOSMoveFromOldBuildWindow() { IOSMoveFromOldBuildWindowTF.Show(); }
    Q_INVOKABLE void IOS_MFOBW_PasteButton();
    Q_INVOKABLE void IOS_MFOBW_CloseButton() { IOSMoveFromOldBuildWindowTF.Hide(); }

    void Separate_OpenEndBookWindow();
    Q_INVOKABLE void Separate_RelaunchStory();
    Q_INVOKABLE void SeparateVersion_OpenFreeVersionPage();

private:
    Sprite EndCover(const QString& name) const;

    // Held by reference, so the controller must outlive this component.
    GameController& GC;
    // This window is on the menu layer, while the two move windows are on the notices layer.
    View Separate_FinishStoryWindowTF{"SeparateFinishStoryWindow", Layer::MenuWindows, this};
    View IOSMoveToAnotheBuildWindowTF{"IOSMoveToAnotheBuildWindow", Layer::Notices, this};
    View IOSMoveFromOldBuildWindowTF{"IOSMoveFromOldBuildWindow", Layer::Notices, this};
};

} // namespace fablewick
