#pragma once

#include "chatstories/reading/chat/ReplicaView.h"

namespace fablewick {
class ListWindow;
class ScrollArea;
} // namespace fablewick

namespace fablewick::chat {

class EndBlock;

/// A chapter as a list of messages. In the reader it grows by one at each tap and has views for only the
/// messages near its sight; as the constructor's canvas it shows them all, and they can be selected.
class ScrollView : public NodeComponent {
    Q_OBJECT

public:
    using Message = ReplicaView::Message;

    /// Each fills its parent.
    static ScrollView& CreateReader(ModuleC& module, Node& parent);
    /// `onSelect` gets the place of the bubble that was tapped.
    static ScrollView& CreateCanvas(ModuleC& module, Node& parent, Callback<int> onSelect);

    ScrollView(ModuleC& chatModule, Callback<int> onSelect)
        : module(chatModule), onSelect_(std::move(onSelect)) {}

    /// Starts a chapter at its bookmark. A preview starts empty and touches no reading record.
    void Init(int story, int chapterNumber, const StoryModel::ChapterData& chapter, const Action& callback,
              bool preview);
    /// Shows the next message; in the reader, the chapter's end after the last.
    void NextReplica(bool instaScroll = false);

    // The canvas. These change the views only: the caller keeps ChapterData in step.

    /// Makes a view for every message, one a frame, and calls back.
    void UpdateView(Action callback);
    /// Whether every message has its view: no UpdateView is under way.
    bool IsWhole() const { return !building_; }
    ReplicaView& Add(const Message& message, int siblingIndex);
    /// Replaces the selected view.
    void Edit(const Message& newReplica);
    /// Removes the selected view.
    void Delete() { Remove(SelectedReplicaIndex); }
    void Delete(int replicaId);
    /// Binds every view to its message and its place again.
    void UpdateList();
    void UnselectAll();
    ReplicaView& SelectedReplicaView() const { return *replicasViewList.at(SelectedReplicaIndex); }
    ScrollArea& Area() const;

    StoryModel::ChapterData ChapterData;
    int ChapterNumber = 0;
    int SelectedReplicaIndex = 0;

private:
    bool LoadsAll() const { return bool(onSelect_); }
    int Shown() const { return window_ ? shown_ : int(replicasViewList.size()); }
    int Total() const { return int(ChapterData.replicas.size()); }
    void CrearView();
    void LoadReadable();
    void ShowEnd();
    void Remove(int index);
    Routine LoadViewCor(Action callback);
    Routine Scroll();

    ModuleC& module;
    Callback<int> onSelect_;
    EndBlock* endBlock = nullptr;
    /// The canvas's views, one for each message.
    std::vector<ReplicaView*> replicasViewList;
    /// The reader's views, of the messages shown so far.
    ListWindow* window_ = nullptr;
    QPointer<Node> endLine_;
    int shown_ = 0;
    int storyId = 0;
    bool previewMode = false;
    bool endShown_ = false;
    bool scrolling = false;
    bool building_ = false;
};

} // namespace fablewick::chat
