/*
 * Shows a chapter's messages in two ways, told apart by window_ and onSelect_. The reader has a
 * ListWindow that builds rows on demand from ChapterData, and an EndBlock for what follows the
 * last one; the canvas holds a real view per message in replicasViewList. Init sets the chapter
 * and, outside a preview, returns to the bookmark. Each tap then goes through NextReplica, which
 * moves the bookmark, adds a message and scrolls, until ShowEnd takes over. UpdateView fills the
 * canvas through the same NextReplica.
 */
#include "chatstories/reading/chat/ScrollView.h"

#include "chatstories/ModuleC.h"
#include "chatstories/reading/chat/EndBlock.h"
#include "core/widgets/AnimHelper.h"
#include "core/widgets/OnClickNotDrug.h"
#include "economy/ModuleHelper.h"
#include "platform/scene/ListWindow.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick::chat {
namespace {

constexpr double ScrollUnitsPerSecond = 500;
/// A message of one or two lines, for the height of those not yet seen.
constexpr qreal MessageGuess = 120;

} // namespace

ScrollView& ScrollView::CreateReader(ModuleC& module, Node& parent) {
    // The empty callback makes LoadsAll false, which is what turns the list into a reader.
    ScrollView& list = CreateCanvas(module, parent, {});
    list.endBlock = Stage::Current().Open<EndBlock>("ChatEndBlock", list.Host(), module, list);
    // Rows are built when the window needs them, so ChapterData must be in place before its count
    // is raised.
    const auto build = [&list](int index) -> Node& {
        const Message& message = list.ChapterData.replicas[index];
        ReplicaView& view = ReplicaView::Create(list.module, list.Area().Content(), message, {});
        view.UpdateReplica(index, message);
        return view.Host();
    };
    list.window_ = list.Area().Content().AddComponent<ListWindow>(list.Area(), build, MessageGuess);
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
    if (window_) {
        window_->SetCount(0);
        // The end line is a child of the content but no row of the window, so it has to go
        // separately.
        if (endLine_)
            endLine_->Destroy();
    } else {
        Area().Content().DestroyChildren();
    }
    replicasViewList.clear();
    shown_ = 0;
    // A stopped Scroll or LoadViewCor does not reach its own reset. With scrolling left on, the
    // reader would ignore further taps.
    endShown_ = scrolling = building_ = false;
}

void ScrollView::LoadReadable() {
    ReadingStories& reading = module.ReadingOf(storyId);
    // Copied, because the record may be corrected below before the test for the end.
    const int bookmark = reading.bookmark;
    // The bookmark is an index, so one more message is shown: of 10 messages, bookmark 3 shows 4,
    // and 10 or more shows 10. An empty chapter shows none.
    shown_ = std::min(std::clamp(bookmark, 0, Total()) + 1, Total());
    window_->SetCount(shown_);
    // The bookmark is the last message shown, also in a chapter that has become shorter.
    if (Total() > 0 && reading.bookmark != Shown() - 1) {
        reading.bookmark = Shown() - 1;
        ModuleHelper::SaveImportantData();
    }
    // With 10 messages, a bookmark of 10 is put back to 9 and the end appears at once. An empty
    // chapter goes straight to its end as well.
    if (bookmark >= Total())
        ShowEnd();
    window_->ShowEnd();
}

void ScrollView::NextReplica(bool instaScroll) {
    // A tap can wait for the scroll to end; a message that was just written cannot.
    if (endShown_ || (scrolling && !LoadsAll()))
        return;
    Host().Child(u"ClickToStart")->SetActive(false);
    if (Shown() < Total()) {
        if (!LoadsAll() && !previewMode) {
            // Shown() is still the old count here, which is the index of the message about to
            // appear: with 4 shown, the bookmark becomes 4.
            module.ReadingOf(storyId).bookmark = Shown();
            ModuleHelper::SaveImportantData();
        }
        if (window_) {
            window_->SetCount(++shown_);
            window_->Settle();
            // The new row may have no view, and then there is nothing to fade in.
            if (Node* view = window_->View(shown_ - 1))
                view->GetComponent<ReplicaView>()->FadeIn();
        } else {
            Add(ChapterData.replicas[Shown()], Shown());
        }
    } else if (!LoadsAll()) {
        ShowEnd();
    }

    // While scrolling is set, only the canvas gets this far. It jumps, as a second Scroll would
    // compete with the first for the position.
    if (instaScroll || scrolling)
        Area().SetVerticalPosition(0);
    else
        StartRoutine(Scroll());
}

void ScrollView::ShowEnd() {
    // From here on NextReplica returns at once, so more taps add no second end line.
    endShown_ = true;
    endLine_ = Stage::Current().Instantiate("ChatEndLine", Area().Content());
    // A preview ends with the block as it stands, which nothing asks the server to fill.
    if (previewMode)
        return endBlock->Host().SetActive(true);
    ReadingStories& reading = module.ReadingOf(storyId);
    // A recorded time is kept, so opening the finished chapter again does not restart the wait.
    if (reading.endTime <= 0)
        reading.endTime = EndBlock::Now(module);
    // Reading an earlier chapter again must not lower the mark.
    reading.lastEndedChapter = std::max(reading.lastEndedChapter, ChapterNumber);
    endBlock->Init(reading.endTime, ChapterNumber);
    ModuleHelper::SaveImportantData();
}

Routine ScrollView::Scroll() {
    // The new message needs its height before the position and the range are read.
    Node::RebuildLayouts();
    ScrollArea& area = Area();
    const double start = area.VerticalPosition();
    // From far up the list it must not take for ever.
    const double distance = std::min(area.Range().y() - area.Offset().y(), area.Height() / 2);
    scrolling = true;
    // Position 0 is the end of the list. A distance of 300 takes 0.6 seconds; in an area 1600 high
    // the cap of 800 limits the scroll to 1.6 seconds, and longer ways just go faster.
    if (distance > 0)
        co_await AnimHelper::Animate(float(distance / ScrollUnitsPerSecond), [&area, start](float progress) {
            area.SetVerticalPosition(start * (1 - progress));
        });
    area.SetVerticalPosition(0);
    scrolling = false;
}

void ScrollView::UpdateView(Action callback) {
    CrearView();
    // Set after CrearView, which resets it.
    building_ = true;
    StartRoutine(LoadViewCor(std::move(callback)));
}

Routine ScrollView::LoadViewCor(Action callback) {
    while (Shown() < Total()) {
        // Each pass adds one view, so Shown() grows until it meets Total(), which is read anew
        // each time.
        NextReplica(true);
        co_await NextFrame();
    }
    building_ = false;
    Run(callback);
}

// The views behind the new one keep their old index, and report it when tapped, until UpdateList
// runs.
ReplicaView& ScrollView::Add(const Message& message, int siblingIndex) {
    ReplicaView& view = ReplicaView::Create(module, Area().Content(), message, onSelect_);
    // Clamped before use, so the bubble's index, the node's place and the place in the list agree:
    // -1 becomes 0, and a place past the end appends.
    siblingIndex = std::clamp(siblingIndex, 0, Shown());
    view.UpdateReplica(siblingIndex, message);
    view.Host().SetSiblingIndex(siblingIndex);
    replicasViewList.insert(replicasViewList.begin() + siblingIndex, &view);
    return view;
}

void ScrollView::Edit(const Message& newReplica) {
    Delete();
    // Delete leaves SelectedReplicaIndex as it was, so the new view takes the same place.
    Add(newReplica, SelectedReplicaIndex);
}

void ScrollView::Delete(int replicaId) {
    const auto view = std::ranges::find(replicasViewList, replicaId,
                                        [](ReplicaView* shown) { return shown->Replica().id; });
    // An unknown id gives the index Shown(), which Remove ignores.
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
        // The message is found by id but the place comes from the order of the views. A view whose
        // message is no longer in ChapterData keeps the one it has.
        const auto message = std::ranges::find(ChapterData.replicas, view->Replica().id, &Message::id);
        view->UpdateReplica(index++, message != ChapterData.replicas.end() ? *message : view->Replica());
    }
}

void ScrollView::UnselectAll() {
    for (ReplicaView* view : replicasViewList)
        view->Unselect();
}

} // namespace fablewick::chat
