#include "chatstories/reading/chat/ScrollView.h"

#include "chatstories/ModuleC.h"
#include "chatstories/reading/chat/EndBlock.h"
#include "core/widgets/AnimHelper.h"
#include "core/widgets/OnClickNotDrug.h"
#include "economy/ModuleHelper.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick::chat {
namespace {

constexpr double ScrollUnitsPerSecond = 500;
/// More than two of the tallest screens hold.
constexpr int MessagesAtOnce = 50;

} // namespace

ScrollView& ScrollView::CreateReader(ModuleC& module, Node& parent) {
    ScrollView& list = CreateCanvas(module, parent, {});
    list.endBlock = Stage::Current().Open<EndBlock>("ChatEndBlock", list.Host(), module, list);
    connect(list.Area().AddComponent<OnClickNotDrug>(), &OnClickNotDrug::onClickEvent, &list,
            [&list] { list.NextReplica(); });
    return list;
}

ScrollView& ScrollView::CreateCanvas(ModuleC& module, Node& parent, Callback<int> onSelect) {
    return *Stage::Current().Open<ScrollView>("ChatScrollView", parent, module, std::move(onSelect));
}

ScrollArea& ScrollView::Area() const {
    return *Host().Require<ScrollArea>("Messages");
}

void ScrollView::Init(int story, int chapterNumber, const StoryModel::ChapterData& chapter,
                      const Action& callback, bool preview) {
    storyId = story;
    ChapterNumber = chapterNumber;
    ChapterData = chapter;
    previewMode = preview;
    CrearView();
    Host().Child(u"ClickToStart")->SetActive(previewMode);
    if (!previewMode)
        LoadReadable();
    Run(callback);
}

void ScrollView::CrearView() {
    StopAllRoutines();
    Area().Content().DestroyChildren();
    replicasViewList.clear();
    firstShown_ = 0;
    endShown_ = scrolling = building_ = false;
}

void ScrollView::LoadReadable() {
    const int bookmark = module.ReadingOf(storyId).bookmark;
    firstShown_ = std::min(std::clamp(bookmark, 0, Total()) + 1, Total());
    ShowEarlier();
    if (bookmark >= Total())
        ShowEnd();
    Area().SetVerticalPosition(0);
}

void ScrollView::ShowEarlier() {
    for (int added = 0; added < MessagesAtOnce && firstShown_ > 0; ++added) {
        --firstShown_;
        Add(ChapterData.replicas[firstShown_], firstShown_);
    }
}

void ScrollView::Update(float) {
    if (firstShown_ == 0 || Area().Offset().y() > Area().Height())
        return;
    ScrollArea& area = Area();
    const QPointF toTheEnd = area.Range() - area.Offset();
    ShowEarlier();
    Node::RebuildLayouts();
    area.SetOffset(area.Range() - toTheEnd);
}

void ScrollView::NextReplica(bool instaScroll) {
    // A tap can wait for the scroll to end; a message that was just written cannot.
    if (endShown_ || (scrolling && !LoadsAll()))
        return;
    Host().Child(u"ClickToStart")->SetActive(false);
    if (Shown() < Total()) {
        if (!LoadsAll() && !previewMode) {
            module.ReadingOf(storyId).bookmark = Shown();
            ModuleHelper::SaveImportantData();
        }
        Add(ChapterData.replicas[Shown()], Shown());
        if (!LoadsAll())
            replicasViewList.back()->FadeIn();
    } else if (!LoadsAll()) {
        ShowEnd();
    }

    if (instaScroll || scrolling)
        Area().SetVerticalPosition(0);
    else
        StartRoutine(Scroll());
}

void ScrollView::ShowEnd() {
    endShown_ = true;
    Stage::Current().Instantiate("ChatEndLine", Area().Content());
    if (previewMode)
        return;
    ReadingStories& reading = module.ReadingOf(storyId);
    if (reading.endTime <= 0)
        reading.endTime = EndBlock::Now(module);
    reading.lastEndedChapter = std::max(reading.lastEndedChapter, ChapterNumber);
    endBlock->Init(reading.endTime, ChapterNumber);
    ModuleHelper::SaveImportantData();
}

Routine ScrollView::Scroll() {
    Node::RebuildLayouts();
    ScrollArea& area = Area();
    const double start = area.VerticalPosition();
    // From far up the list it must not take for ever.
    const double distance = std::min(area.Range().y() - area.Offset().y(), area.Height() / 2);
    scrolling = true;
    if (distance > 0)
        co_await AnimHelper::Animate(float(distance / ScrollUnitsPerSecond), [&area, start](float progress) {
            area.SetVerticalPosition(start * (1 - progress));
        });
    area.SetVerticalPosition(0);
    scrolling = false;
}

void ScrollView::UpdateView(Action callback) {
    CrearView();
    building_ = true;
    StartRoutine(LoadViewCor(std::move(callback)));
}

Routine ScrollView::LoadViewCor(Action callback) {
    while (Shown() < Total()) {
        NextReplica(true);
        co_await NextFrame();
    }
    building_ = false;
    Run(callback);
}

ReplicaView& ScrollView::Add(const Message& message, int siblingIndex) {
    ReplicaView& view = ReplicaView::Create(module, Area().Content(), message, onSelect_);
    siblingIndex = std::clamp(siblingIndex, firstShown_, Shown());
    view.UpdateReplica(siblingIndex, message);
    view.Host().SetSiblingIndex(siblingIndex - firstShown_);
    replicasViewList.insert(replicasViewList.begin() + siblingIndex - firstShown_, &view);
    return view;
}

void ScrollView::Edit(const Message& newReplica) {
    Delete();
    Add(newReplica, SelectedReplicaIndex);
}

void ScrollView::Delete(int replicaId) {
    const auto view = std::ranges::find(replicasViewList, replicaId,
                                        [](ReplicaView* shown) { return shown->Replica().id; });
    Remove(int(view - replicasViewList.begin()));
}

void ScrollView::Remove(int index) {
    if (index < 0 || index >= Shown())
        return;
    replicasViewList[index]->Host().Destroy();
    replicasViewList.erase(replicasViewList.begin() + index);
}

void ScrollView::UpdateList() {
    for (int index = 0; ReplicaView * view : replicasViewList) {
        const auto message = std::ranges::find(ChapterData.replicas, view->Replica().id, &Message::id);
        view->UpdateReplica(index++, message != ChapterData.replicas.end() ? *message : view->Replica());
    }
}

void ScrollView::UnselectAll() {
    for (ReplicaView* view : replicasViewList)
        view->Unselect();
}

} // namespace fablewick::chat
