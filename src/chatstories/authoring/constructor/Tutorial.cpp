#include "chatstories/authoring/constructor/Tutorial.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/characters/AddWindow.h"
#include "chatstories/authoring/characters/CharacterList.h"
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/authoring/constructor/Editors.h"
#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "economy/ModuleHelper.h"
#include "platform/Platform.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {
namespace {

/// For each page, the part of the demonstration that it speaks of, if any.
constexpr const char* spotlights[] = {
    nullptr, "AddMainButton", "WriteButton", "Hero0", "AddHeroButton",     "PictureButton",
    nullptr, "EditMenu",      "Hero2",       nullptr, "Header/ReadButton", "Header/SaveButton"};
constexpr int PageCount = int(std::size(spotlights));
/// The demonstration's messages end above the pages.
constexpr qreal RoomForPages = 236;

} // namespace

void Tutorial::Init(int storyId, int chapterNumber) {
    originalStoryId = storyId;
    originalChapterNumber = chapterNumber;
    // Without the template story the pages still turn, or nobody could begin to write.
    module.StoryContainer.Reset();
    constuctor = module.Open<ConstuctorController>("ChatConstructor", false);
    constuctor->Host().SetName("Demonstration");
    Node& canvas = *constuctor->Host().Require("Canvas");
    canvas.SetOffsets({0, RoomForPages}, canvas.OffsetMax());
    const int tutorialStoryId = module.GC.platform.settings.Integer("chat.tutorialStory");
    // The template story lends its pictures; its words are the player's language.
    const auto translate = [this] {
        // Marked as an example, not as a chapter: the player has just made a story of their own.
        constuctor->ShowTitleAlone(Localiz::G("chat_tutorial_story"));
        for (const auto& [id, key] :
             {std::pair{1, "chat_tutorial_romeo"}, std::pair{2, "chat_tutorial_juliet"}})
            if (StoryModel::Data::Hero* hero = module.StoryContainer.GetHero(id))
                hero->name = Localiz::G(key);
    };
    constuctor->Init(tutorialStoryId, 1, translate, [this] { constuctor->CharacterList().Init(); });
    Host().BringToFront();
    ShowPage();
}

void Tutorial::NextPage() {
    OnNext();
    if (counter + 1 < PageCount) {
        ++counter;
        ShowPage();
    }
}

void Tutorial::OnNext() {
    const StoryModel::Data::Hero juliet{2, Localiz::G("chat_tutorial_juliet"), "hero_2"};
    const auto say = [this](const StoryModel::ChapterData::Replica& replica, int place) {
        constuctor->ShowReplica(replica, place);
    };
    switch (counter) {
    case 1:
        return constuctor->CharacterList().AddHero({1, Localiz::G("chat_tutorial_romeo"), "hero_1"});
    case 2:
        return say({1, 1, "text", Localiz::G("chat_tutorial_farewell"), ""}, 0);
    case 3:
        return say({2, 0, "text", Localiz::G("chat_tutorial_descends"), ""}, 1);
    case 4:
        constuctor->CharacterList().AddHero(juliet);
        return say({3, 2, "text", Localiz::G("chat_tutorial_juliets_lines"), ""}, 2);
    case 5:
        return say({5, 0, "image", "", "image_0"}, 3);
    case 6:
        return constuctor->EditMenu().Show();
    case 7:
        return constuctor->EditMenu().Close();
    case 8: {
        AddWindow* window = &constuctor->AddWindow();
        const auto fill = [window, juliet](const Sprite& picture) { window->Init(juliet, picture, {}, {}); };
        fill({});
        window->Show();
        return module.StoryContainer.LoadHeroImage(juliet.id, juliet.imageName, {window, fill});
    }
    case 9:
        return constuctor->AddWindow().Close();
    case 11:
        return Finish();
    }
}

void Tutorial::ShowPage() {
    Part<Label>("Page/Text").SetText(Localiz::G("chat_tutorial_" + QString::number(counter)));
    Part<Label>("Page/Number").SetText(Format("{0} / {1}", counter + 1, PageCount));
    // The last press opens the player's own chapter.
    Part<Label>("Page/NextButton/Text")
        .SetText(Localiz::G(counter + 1 < PageCount ? "chat_next" : "chat_tutorial_start"));
    // A window in the middle leaves room only at the very bottom.
    Part("Page").SetAnchoredPosition({0, constuctor->AddWindow().IsOpen() ? 8.0 : 108.0});

    target_ = spotlights[counter] ? constuctor->Host().Find(spotlights[counter]) : nullptr;
    Part("Spotlight").SetActive(!target_.isNull());
}

void Tutorial::Update(float) {
    // The demonstration's layout moves as it loads, so the ring follows its part.
    if (!target_)
        return;
    const QPointF toCentre = QPointF(0.5, 0.5) - target_->Pivot();
    Node& ring = Part("Spotlight");
    ring.SetSize(target_->Size() + QSizeF(10, 10));
    ring.SetWorldPosition(target_->WorldPosition() +
                          QPointF(toCentre.x() * target_->Width(), toCentre.y() * target_->Height()));
}

void Tutorial::Finish() {
    module.Data()->toturialPassed = true;
    ModuleHelper::SaveImportantData();
    module.StoryContainer.Reset();
    const auto end = [this] {
        constuctor->Close();
        Close();
    };
    module.Constuctor->Init(originalStoryId, originalChapterNumber, end, [this, end] {
        end();
        module.Constuctor->Close();
    });
}

} // namespace fablewick::chat
