#pragma once

#include "localserver/chat/ChatRequest.h"
#include "localserver/chat/ChatStore.h"
#include "platform/loop/Clock.h"

namespace fablewick::server {

/// What authors ask. A request about a story that is not the sender's own is ignored.
class WritingRequests {
public:
    WritingRequests(ChatStore& store, Accounts& accounts, const Clock& clock)
        : store_(store), records_(store.records), accounts_(accounts), clock_(clock) {}

    void BecomeAuthor(const ChatRequest& request);
    void UpdateDescription(const ChatRequest& request);
    void MyStories(const ChatRequest& request);

    void CreateStory(const ChatRequest& request);
    void SendStory(const ChatRequest& request);
    void DeleteStory(const ChatRequest& request);

    void CreateChapter(const ChatRequest& request);
    void SendChapter(const ChatRequest& request);
    void SaveChanges(const ChatRequest& request);
    void DeleteChapter(const ChatRequest& request);
    void CheckChapter(const ChatRequest& request);
    void ReleaseChapter(const ChatRequest& request);
    void PushBackChapter(const ChatRequest& request);

private:
    /// The main file of the story that the request names, if it is the sender's.
    std::optional<StoryModel::Data> OwnStory(const ChatRequest& request) const;
    /// The state of the chapter that the request names; empty unless it is the sender's.
    QString OwnChapterStatus(const ChatRequest& request) const;
    std::optional<StoryModel::ChapterData> Chapter(const ChatRequest& request) const;
    bool AddChapter(int storyId, int number);
    /// A released chapter's change waits for the moderator, beside pictures that its readers are not shown.
    bool SaveChapter(const ChatRequest& request, StoryModel::ChapterData chapter,
                     const std::optional<QStringList>& released = std::nullopt);
    /// Whether the pictures keep within the budget of one request; the sender is told why not.
    bool Checked(const ChatRequest& request, const std::vector<StoryFiles::Upload>& pictures);
    /// Writes the pictures once the worker has decoded them; meanwhile the sender's later requests wait.
    void Upload(const ChatRequest& request, std::vector<StoryFiles::Upload> pictures,
                Callback<SocketIoServer::Peer&, bool> then = {});
    void MoveChapter(const ChatRequest& request, const char* status, const char* replyEvent);

    ChatStore& store_;
    Records& records_;
    Accounts& accounts_;
    const Clock& clock_;
};

} // namespace fablewick::server
