#pragma once

#include "core/widgets/View.h"

namespace fablewick {

/// Shows a book's cover and a percentage while its packages load.
class BookLoadingScreen {
public:
    struct Look {
        Sprite cover;
        bool dating = false;
        bool tallPhone = false;
    };

    /// The controller answers the button of the separate edition's banner.
    explicit BookLoadingScreen(QObject* controller);

    void Show(const Look& look);
    void SetProgress(int percent);
    /// Runs the waiting action, once.
    void Hide();
    bool IsOpen() const { return LoadingScreenIsOpened; }
    void SetEndLoadingFunc(Action action) { FuncWaitingForLoadingFinish = std::move(action); }

private:
    View& GetAppropriateLoadingScreen();

    View LoadingScreen;
    View LoadingScreenSepVersion;
    bool LoadingScreenIsOpened = false;
    Action FuncWaitingForLoadingFinish;
};

} // namespace fablewick
