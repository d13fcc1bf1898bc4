/*
 * Groups the handlers for reading requests around one store, its records and a clock. They keep no
 * state of their own between requests: what must last goes into the records, and each handler
 * learns the player and the story from the request it gets.
 */
#pragma once

#include "localserver/chat/ChatRequest.h"
#include "localserver/chat/ChatStore.h"
#include "platform/loop/Clock.h"

namespace fablewick::server {

/// What any registered player may ask: lists, likes, comments, authors and reports.
class ReadingRequests {
public:
    ReadingRequests(ChatStore& store, const Clock& clock)
        : store_(store), records_(store.records), clock_(clock) {}

    /// Only proves the connection.
    void Greet(const ChatRequest& request);
    void StoryList(const ChatRequest& request);
    void StoryRow(const ChatRequest& request);
    void ChapterTable(const ChatRequest& request);
    void ToggleStoryLike(const ChatRequest& request);
    void AddView(const ChatRequest& request);
    void Report(const ChatRequest& request);

    void Comments(const ChatRequest& request);
    void Subcomments(const ChatRequest& request);
    void AddComment(const ChatRequest& request) { Comment(request, -1); }
    void AddSubComment(const ChatRequest& request);
    void ToggleCommentLike(const ChatRequest& request);

    void Author(const ChatRequest& request);
    void Subscriptions(const ChatRequest& request);
    void Subscribe(const ChatRequest& request);
    void Unsubscribe(const ChatRequest& request);

private:
    void Comment(const ChatRequest& request, int parentId);
    std::vector<StoryModel::Comment> Page(const ChatRequest& request, int parentId) const;
    // Whether the request's commentId is a comment on the request's story; asked before answering
    // or liking it.
    bool NamesComment(const ChatRequest& request) const;

    // Only references are held, and records_ is the store's own, so the store and the clock must
    // outlive this object.
    ChatStore& store_;
    Records& records_;
    const Clock& clock_;
};

} // namespace fablewick::server
