/*
 * Drives the chapter constructor through its windows as an author would, from the tutorial to
 * saving. WaitForConstructor comes first, and SaveChapter closes the screen that the other steps
 * tap in. Steps that open a window or a picker wait for it to settle or close, so that the next
 * tap meets the screen it expects.
 */
#include "core/texts/Localiz.h"
#include "tests/support/journey/ChatJourney.h"

namespace fablewick {

void ChatJourney::WaitForConstructor() {
    WaitFor("Constructor");
    // The flag is read before each tap, so a player who has passed the tutorial taps nothing.
    while (!Chat().Data()->toturialPassed)
        Tap("Tutorial/NextButton");
    WaitUntil("the chapter is open", [this] { return !Chat().Loading.IsShown() && !IsShown("Tutorial"); });
}

void ChatJourney::TapInSheet(const QString& key) {
    const Node& sheet = WaitFor("ChatDownMenu/Menu");
    // The sheet is found while it still slides. Its pivot reaches 0 at rest, and only then do its
    // buttons stay in place for the tap.
    WaitUntil("the sheet has slid in", [&] { return sheet.Pivot().y() == 0; });
    // The button is named by its translated text, so the key works in each language.
    Tap("Button " + Localiz::G(key));
}

void ChatJourney::WriteLine(const QString& text) {
    Tap("Constructor/WriteButton");
    Type("BigInput/Input", text);
    Tap("BigInput/SendButton");
}

void ChatJourney::AddCharacter(const QString& name, bool isMain) {
    Tap(isMain ? "Constructor/AddMainButton" : "Constructor/AddHeroButton");
    Type("AddWindow/Name", name);
    Tap("AddWindow/AvatarButton");
    TapInSheet("chat_gallery");
    WaitFor("AvatarGallery/Avatar");
    // The avatar is tapped only after its spinner has gone.
    WaitUntilGone("AvatarGallery/Avatar/Spinner");
    Tap("AvatarGallery/Avatar");
    Tap("AddWindow/OkButton");
    WaitUntilGone("AddWindow");
}

void ChatJourney::PickPhoto(const QString& button, QColor color) {
    // Drops the leading # of the colour's name: pure red gives "ff0000.png". The same colour used
    // twice overwrites its file.
    const QString name = color.name().mid(1) + ".png";
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(color);
    // On failure this returns before anything is tapped.
    ASSERT_TRUE(photo.save(TemporaryPath(name)));
    Tap(button);
    Tap("Files/" + name);
    Tap("ConfirmButton");
    WaitUntilGone("ZoomInButton");
}

void ChatJourney::AddPicture(QColor color) {
    // A reference to the live list, so the wait below sees it grow.
    const auto& messages = Chat().StoryContainer.ChapterData().replicas;
    // Counted before the picture is picked, as it may arrive before PickPhoto returns.
    const std::size_t before = messages.size();
    PickPhoto("Constructor/PictureButton", color);
    WaitUntil("the picture is in the chapter", [&] { return messages.size() > before; });
}

void ChatJourney::SaveChapter() {
    Tap("Constructor/Header/SaveButton");
    WaitUntilGone("Constructor");
}

} // namespace fablewick
