/*
 * Offers ready-made pictures in two tabs, common ones in the first and those grouped by story in
 * the second. Init asks for both lists, and the replies start routines that add one avatar a
 * frame, so that a long list does not stall the screen. An AvatarView loads its own picture and,
 * when touched, gives its name and picture to the gallery. The gallery passes them to the caller
 * and closes.
 */
#include "chatstories/authoring/characters/AvatarGallery.h"

#include "chatstories/ModuleC.h"
#include "core/texts/Localiz.h"
#include "core/theme/ThembleItem.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

void AvatarGallery::Init(Action callback, AvatarChoice choose) {
    onSelect = std::move(choose);
    OpenTab(0);
    InitTab1(std::move(callback));
    InitTab2();
}

// The callback is run only by FillCommon, so a list that fails to load goes to module.Failure and
// the callback is not called.
void AvatarGallery::InitTab1(Action callback) {
    const auto fill = [this, callback](const auto& list) { StartRoutine(FillCommon(list, callback)); };
    module.StoryContainer.LoadCommonAvatarsList({this, fill, module.Failure(this)});
}

// No failure callback is given: without an answer the second tab stays as the template has it.
void AvatarGallery::InitTab2() {
    module.StoryContainer.LoadAvatarsData(
        {this, [this](const auto& story) { StartRoutine(FillStory(story)); }});
}

// The list and the callback are taken by value because the routine lives on across frames, after
// the caller's reference is gone. An empty list skips the loop, shows the empty state and still
// calls back. The callback means that the views exist, not that their pictures have loaded.
Routine AvatarGallery::FillCommon(AvatarGalleryData::CommonList list, Action callback) {
    Part("Tab0/EmptyState").SetActive(list.avatars.empty());
    for (const QString& imageName : list.avatars) {
        Stage::Current()
            .Open<AvatarView>("ChatAvatar", Part("Tab0/Grid"), module, *this)
            ->Init({}, imageName);
        co_await NextFrame();
    }
    Run(callback);
}

Routine AvatarGallery::FillStory(AvatarGalleryData::Story story) {
    Part("Tab1/EmptyState").SetActive(false);
    // The section is a copy of a pattern node, switched on only after it has its name and title.
    // The story is held by value for the same reason as the list in FillCommon.
    Node* section = Part("StoryPattern").Clone(&Part("Tab1/Content"));
    section->SetName(story.folderName);
    // The host may name a story and its heroes by keys, so that each language reads its own.
    section->Require<Label>("StoryTitle")->SetText(Localiz::KeyOrText(story.name));
    section->SetActive(true);
    for (const AvatarGalleryData::Hero& hero : story.heroes) {
        Stage::Current()
            .Open<AvatarView>("ChatAvatar", *section->Require("Grid"), module, *this)
            ->Init(Localiz::KeyOrText(hero.name), story.folderName, hero.imageName);
        co_await NextFrame();
    }
}

// A number other than 0 or 1 would leave both tabs hidden.
void AvatarGallery::OpenTab(int number) {
    for (const int tab : {0, 1}) {
        const QString suffix = QString::number(tab);
        Part("Tab" + suffix).SetActive(tab == number);
        Part("TabButton" + suffix + "/Line").SetActive(tab == number);
        Part("TabButton" + suffix + "/Text")
            .GetComponent<ThembleItem>()
            ->SetSlot(tab == number ? ThembleItem::Selected : ThembleItem::Unselected);
    }
}

void AvatarGallery::OnSelect(const QString& name, const Sprite& picture) {
    Run(onSelect, name, picture);
    Close();
}

void AvatarView::Init(const QString& name, const QString& imageName) {
    module.StoryContainer.LoadCommanAvatar(imageName, Await(name));
}

void AvatarView::Init(const QString& name, const QString& folder, QString imageName) {
    // The prefix "Sec_" marks an avatar that is not a main one, and it gives way to the story's
    // folder. In the folder "Night", "Sec_Anna" is asked for as "Night_Anna", while "Anna" goes
    // unchanged as a main one. The test must come before the replacement, which removes the
    // prefix.
    const bool isMain = !imageName.startsWith("Sec_");
    if (!isMain)
        imageName.replace("Sec_", folder + u'_');
    module.StoryContainer.LoadAvatar(isMain, folder, imageName, Await(name));
}

// Prepares the view and returns the reply for the load that its caller is about to start. The
// spinner is turned off on success and on failure alike; after a failure the image is left as it
// was.
Reply<Sprite> AvatarView::Await(const QString& name) {
    heroName = name;
    Part<Label>("Name").SetText(name);
    Part("Name").SetActive(!name.isEmpty());
    const auto stopWaiting = [this] { Part("Spinner").SetActive(false); };
    return {this,
            [this, stopWaiting](const Sprite& picture) {
                stopWaiting();
                Part<Picture>("Image").SetSprite(picture);
            },
            stopWaiting};
}

void AvatarView::OnSelect() {
    if (const Sprite picture = Part<Picture>("Image").GetSprite())
        gallery_.OnSelect(heroName, picture);
}

} // namespace fablewick::chat
