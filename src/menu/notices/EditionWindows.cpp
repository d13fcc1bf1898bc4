/*
 * Runs two sets of windows. One leads an iOS player to another build, with handlers to download
 * it, to copy the saved data out and to paste it in. The other ends the story of a separate
 * version with a cover and a text chosen for it, and can restart the book or open the store page.
 * The work on saved data, books and links is handed to other controllers.
 */
#include "menu/notices/EditionWindows.h"

#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "platform/net/WebAddress.h"

namespace fablewick {

void EditionWindows::OpenIOSMoveToAnotheBuildWindow(int launches) {
    View& window = IOSMoveToAnotheBuildWindowTF;
    // Counts below 2 take the first text and higher ones the second, while the Later button is
    // missing at exactly 1.
    window.SetText("TopText", Localiz::G(launches < 2 ? "MoveToAnotherBuildTopTextAlready"
                                                      : "MoveToAnotherBuildTopTextLater"));
    window.Part("LaterButton").SetActive(launches != 1);
    window.Show();
}

void EditionWindows::IOSMAB_DownloadButton() {
    GC.platform.device.OpenUrl(JoinAddress(GC.platform.settings.Text("links.appStoreApps"),
                                           PercentEncoded(GC.ServerM->JSONData->iOSMoveToAnotherBuild)));
}

void EditionWindows::IOSMAB_CopyButton() {
    GC.DataC->CopyDataToNewBuild();
    GC.MenuUI->OpenInformationWindow(Localiz::G("MoveToAnotherBuildButtonSuccesWindow"));
}

void EditionWindows::IOS_MFOBW_PasteButton() {
    GC.DataC->PasteDataFromOldBuild();
}

void EditionWindows::Separate_OpenEndBookWindow() {
    const QString book = GC.SeparateVersion_GetBookID();
    // The cover keeps the book's own id unless another picture is wanted. The phrase below depends
    // on whether the two still match, so Dunmarch_1, shown with Verdane_1, gets the Other text.
    QString cover = book;
    if (book == u"Dunmarch_1")
        cover = "Verdane_1";
    else if (book == u"Corvelle_1" && Localiz::CurrentLanguage() == Localiz::en)
        cover = "Other";

    View& window = Separate_FinishStoryWindowTF;
    window.SetText(
        "Phrase",
        Localiz::G(cover == book ? "SeparateVersionEndText" : "SeparateVersionEndTextOther").toUpper());
    window.Part<Picture>("Cover").SetSprite(EndCover(cover));
    // On a 9:16 screen or a taller one the scale is 1; on a 3:4 one it is 1.333 * 9 / 16 = 0.75.
    // The window can shrink but never grows.
    window.Part("Window").SetScale(std::min(1.0, GC.platform.stage.Aspect() * 9 / 16));
    window.Show();
}

/// A book without a cover built into this edition shows the one from the catalogue.
Sprite EditionWindows::EndCover(const QString& name) const {
    if (Sprite builtIn =
            Sprite::Builtin("SeparateVersion/Covers/" + Localiz::CurrentLanguage() + u'/' + name))
        return builtIn;
    // The name may be missing from the catalogue as well, and then the general English cover
    // stands in.
    const auto book = GC.ServerM->getBookInfoByID(name);
    return book ? book->PreviewInfo.GetPreviewCover()
                : Sprite::Builtin("SeparateVersion/Covers/English/Other");
}

void EditionWindows::Separate_RelaunchStory() {
    Separate_FinishStoryWindowTF.Hide();
    // Open comes first because it names the book; RestartBook takes no id.
    GC.MenuUI->PreBookUI->Open(GC.SeparateVersion_GetBookID());
    GC.MenuUI->PreBookUI->RestartBook();
}

void EditionWindows::SeparateVersion_OpenFreeVersionPage() {
    // The equals sign inside the referrer value is written as %3D, and the book id is encoded too,
    // so that the whole value reads as one parameter.
    GC.platform.device.OpenUrl(GC.platform.settings.Text("links.store") +
                               "?id=com.quorvane.fablewick&referrer=utm_source%3Dsep_" +
                               PercentEncoded(GC.SeparateVersion_GetBookID()));
}

} // namespace fablewick
