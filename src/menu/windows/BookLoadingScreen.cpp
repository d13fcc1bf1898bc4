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
/// Between the cover and what lies above or below it.
constexpr qreal CoverMargin = 16;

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
    qreal bannerScale = 1;
    if (banner) {
        const qreal narrowing = 1.7777778 / aspect;
        bannerScale = narrowing < 1 ? 0.76 * narrowing * aspect / DrawnAspect : 1;
        banner->SetScale(bannerScale);
    }

    auto& cover = screen.Part<Picture>("Cover");
    const qreal coverScale = look.tallPhone ? 0.9 : 1;
    cover.SetSprite(look.cover);
    cover.SetSize(look.dating ? DatingCoverSize : BookCoverSize);
    cover.SetScale(coverScale);

    // A dating cover is drawn to fill the screen; a book's carries its title, and stands whole above the
    // text, and above the banner where there is one.
    qreal scale = aspect / DrawnAspect * (look.dating ? 1 : BookCoverShare);
    qreal centre = look.dating ? 0 : 44;
    if (banner && !look.dating) {
        const qreal screenHeight = Stage::ReferenceWidth * aspect;
        const qreal floor =
            banner->AnchoredPosition().y() + banner->PreferredHeight() * bannerScale + CoverMargin;
        const qreal room = screenHeight - floor - CoverMargin;
        scale = std::min(scale, room / (BookCoverSize.height() * coverScale));
        centre = floor + room / 2 - screenHeight / 2;
    }
    Node& picture = screen.Part("Picture");
    picture.SetScale(scale);
    picture.SetAnchoredPosition({0, centre});
    screen.Part("Shade").SetActive(look.dating);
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
