/*
 * Builds the view of one message and keeps it in step with its data. Create settles the template,
 * the text or picture part and the click handling once; UpdateReplica fills in the content and the
 * character, and can be called again when they change. A message that changes its kind, or gets an
 * author with another template, therefore needs a new view.
 */
#include "chatstories/reading/chat/ReplicaView.h"

#include "chatstories/ModuleC.h"
#include "chatstories/reading/chat/FullscreenImage.h"
#include "chatstories/widgets/ShowOn.h"
#include "core/widgets/AnimHelper.h"
#include "core/widgets/OnClickNotDrug.h"
#include "platform/base/Format.h"

namespace fablewick::chat {
namespace {

constexpr float fadeTime = 0.4f;

const char* TemplateFor(int author) {
    if (author == StoryModel::NarratorId)
        return "ChatReplicaNarration";
    return author == StoryModel::MainHeroId ? "ChatReplicaMain" : "ChatReplicaSecondary";
}

} // namespace

void BubbleOnClick::Awake() {
    Host().SetBlocksPointer(true);
    connect(Host().AddComponent<OnClickNotDrug>(), &OnClickNotDrug::onClickEvent, this,
            &BubbleOnClick::OnClick);
}

void BubbleOnClick::OnClick() {
    // The callback runs before the border appears, so one that calls UnselectAll does not wipe the
    // new selection.
    Run(onSelect_, index);
    Host().Require("SelectedBorder")->SetActive(true);
}

ReplicaView& ReplicaView::Create(ModuleC& module, Node& container, const Message& message,
                                 Callback<int> select) {
    auto* view = Stage::Current().Open<ReplicaView>(TemplateFor(message.author), container, module);
    Node& row = view->Host();
    row.Require("Text")->SetActive(!message.IsImage());
    row.Require("Image")->SetActive(message.IsImage());
    // The two click handlers exclude each other: on a selectable view a tap on the picture selects
    // it and does not enlarge it.
    if (select)
        view->bubbleOnClick = row.Require("Bubble")->AddComponent<BubbleOnClick>(std::move(select));
    else if (message.IsImage())
        connect(row.Require("Image")->AddComponent<OnClickNotDrug>(), &OnClickNotDrug::onClickEvent, view,
                &ReplicaView::ToFulscreen);
    return *view;
}

// The index is also what a tap on the bubble reports, so a view whose place has shifted needs this
// call again.
void ReplicaView::UpdateReplica(int index, const Message& message) {
    replica = message;
    Host().SetName(Format("Message{0}", index));
    if (bubbleOnClick)
        bubbleOnClick->Init(index);
    ShowCharacter();
    if (!message.IsImage())
        return Host().Require<Label>("Text")->SetText(message.text);
    auto* image = Host().Require<Picture>("Image");
    module.StoryContainer.LoadChapterImage(message.imageName, {image, [image](const Sprite& picture) {
                                                                   // Changed only with the sprite, so the image keeps
                                                                   // its former look while the picture loads.
                                                                   image->SetColor(Qt::white);
                                                                   image->SetSprite(picture);
                                                               }});
}

void ReplicaView::ShowCharacter() {
    const auto* known = module.StoryContainer.GetHero(replica.author);
    // An unknown author gets a blank hero with its id, so Hero() does not go on naming the
    // character before.
    hero = known ? *known : StoryModel::Data::Hero{.id = replica.author, .name = "", .imageName = ""};
    auto* portrait = Host().Find<Picture>("Portrait");
    // A template may lack a portrait; the hero is set by now all the same.
    if (!portrait)
        return;
    Host().Require<Label>("AuthorName")->SetText(hero.name);
    module.StoryContainer.LoadHeroImage(hero.id, hero.imageName, ShowOn(*portrait));
}

void ReplicaView::FadeIn() {
    Host().setOpacity(0);
    StartRoutine(AnimHelper::Animate(fadeTime, [this](float progress) { Host().setOpacity(progress); }));
}

void ReplicaView::Unselect() {
    if (bubbleOnClick)
        bubbleOnClick->Unselect();
}

void ReplicaView::ToFulscreen() {
    // With no sprite in the image, a tap does nothing.
    if (const Sprite picture = Host().Require<Picture>("Image")->GetSprite())
        module.Open<FullscreenImage>("ChatFullscreenImage")->ToFullscreen(picture);
}

} // namespace fablewick::chat
