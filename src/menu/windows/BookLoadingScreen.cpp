#include "menu/windows/BookLoadingScreen.h"

#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Stage.h"

namespace fablewick {
namespace {

// The covers are sized for a 3:4 screen, and grow to fill a taller one.
constexpr qreal DrawnAspect = 1.3333334;
constexpr QSizeF BookCoverSize(686, 686);
constexpr qreal BookCoverShare = 0.56;
constexpr QSizeF DatingCoverSize(395, 701);

} // namespace

BookLoadingScreen::BookLoadingScreen(QObject* controller)
    : LoadingScreen("LoadingScreen", Layer::BookLoading, controller),
      LoadingScreenSepVersion("LoadingScreenSepVersion", Layer::BookLoading, controller) {}

View& BookLoadingScreen::GetAppropriateLoadingScreen() {
    return GameController::IsItSeparateVersion() ? LoadingScreenSepVersion : LoadingScreen;
}

void BookLoadingScreen::Show(const Look& look) {
    LoadingScreenIsOpened = true;
    View& screen = GetAppropriateLoadingScreen();
    const qreal aspect = Stage::Current().Aspect();
    Node* banner = screen.Root().Find("FreeVersionBanner");
    // A dating cover is drawn to fill the screen; a book's carries its title, and stands whole above the
    // text.
    Node& picture = screen.Part("Picture");
    picture.SetScale(aspect / DrawnAspect * (look.dating ? 1 : BookCoverShare));
    picture.SetAnchoredPosition({0, look.dating ? 0.0 : banner ? 136 : 44});
    screen.Part("Shade").SetActive(look.dating);

    auto& cover = screen.Part<Picture>("Cover");
    cover.SetSprite(look.cover);
    cover.SetSize(look.dating ? DatingCoverSize : BookCoverSize);
    cover.SetScale(look.tallPhone ? 0.9 : 1);

    if (banner) {
        const qreal narrowing = 1.7777778 / aspect;
        banner->SetScale(narrowing < 1 ? 0.76 * narrowing * aspect / DrawnAspect : 1);
    }
    screen.Show();
}

void BookLoadingScreen::SetProgress(int percent) {
    const View& screen = GetAppropriateLoadingScreen();
    screen.SetText("Text", Localiz::G("LoadingProgress", {percent}));
    screen.Part<Picture>("LoadingFillLine").SetFillAmount(percent / 100.0);
}

void BookLoadingScreen::Hide() {
    LoadingScreenIsOpened = false;
    GetAppropriateLoadingScreen().Hide();
    RunOnce(FuncWaitingForLoadingFinish);
}

} // namespace fablewick
