/*
 * Connects the chat protocol's events to the reading and writing handlers, and serves the chat
 * content over HTTP. Handlers are registered through On, which authenticates the sender of each
 * message before a handler sees it; the genre and bad-word lists alone are answered without that.
 * The socket and the content host share one store and one set of accounts, so a change made by a
 * request shows in what is served next.
 */
#include "localserver/chat/ChatServer.h"

#include "platform/base/Format.h"

#include <QRegularExpression>

namespace fablewick::server {
namespace {

/// A chapter arrives with all of its pictures in one message.
constexpr quint64 LargestMessage = 64 << 20;

} // namespace

// Authenticates every message anew, not just the greeting, and marks the peer as proved before the
// handler runs. This settles who the sender is, not whether a story is theirs. The event's name is
// kept as a pointer and the requests as a reference, so both must outlive the socket's handlers.
template <class Requests>
void ChatServer::On(const char* event, Requests& requests, void (Requests::*handler)(const ChatRequest&)) {
    socket.On(event, [=, this, &requests](SocketIoServer::Peer& peer, const Json::Value& data) {
        if (const auto account = accounts_.Authenticate(data, peer.Kept())) {
            peer.Proved();
            (requests.*handler)({peer, data, *account, event});
        } else {
            peer.Refuse(Accounts::Refusal(event, data));
        }
    });
}

// The content host's callback uses accounts_, which is bound after it. That holds because the
// callback runs on a request, and LocalServer starts listening only once construction is over.
ChatServer::ChatServer(Records& records, Accounts& accounts, const QString& packedFolder,
                       const QString& dataFolder, const Clock& clock)
    : store(records, packedFolder, dataFolder), socket(LargestMessage),
      contentHost([this](const QString& path, const QByteArray& authorization) {
          if (auto portrait = Portrait(path))
              return portrait;
          // A missing or unproved authorization is no error: the reader becomes 0, which the store
          // treats as nobody, so such a reader still gets what is released.
          const auto reader = authorization.isEmpty() ? std::nullopt : accounts_.Authenticate(authorization);
          return store.Serve(path, reader ? reader->User() : 0);
      }),
      accounts_(accounts), reading_(store, clock), writing_(store, accounts, clock) {
    socket.On("getGenres", [this](SocketIoServer::Peer& peer, const Json::Value&) {
        peer.Emit("genres", Json::Object{{"list", Json::ToValue(store.genres)}});
    });
    socket.On("getBadWords", [this](SocketIoServer::Peer& peer, const Json::Value&) {
        peer.Emit("badWords", Json::Object{{"list", Json::ToValue(store.badWords)}});
    });

    // Proves the connection before anything else that the client sends, which may be a large upload.
    On(chat::Greeting, reading_, &ReadingRequests::Greet);
    On("getStoryList", reading_, &ReadingRequests::StoryList);
    On("getTableData", reading_, &ReadingRequests::StoryRow);
    On("get_chapter_table_data", reading_, &ReadingRequests::ChapterTable);
    On("story_toggle_like", reading_, &ReadingRequests::ToggleStoryLike);
    On("story_add_view", reading_, &ReadingRequests::AddView);
    On("send_story_report", reading_, &ReadingRequests::Report);
    On("get_comments", reading_, &ReadingRequests::Comments);
    On("get_subcomments", reading_, &ReadingRequests::Subcomments);
    On("add_comment", reading_, &ReadingRequests::AddComment);
    On("add_sub_comment", reading_, &ReadingRequests::AddSubComment);
    On("comment_toggle_like", reading_, &ReadingRequests::ToggleCommentLike);
    On("get_author", reading_, &ReadingRequests::Author);
    On("getSubscriptions", reading_, &ReadingRequests::Subscriptions);
    On("subscribe", reading_, &ReadingRequests::Subscribe);
    On("unsubscribe", reading_, &ReadingRequests::Unsubscribe);

    // These pass through the same proof of identity as the reading requests above; an event
    // registered directly on the socket would skip it.
    On("become_author", writing_, &WritingRequests::BecomeAuthor);
    On("update_author_description", writing_, &WritingRequests::UpdateDescription);
    On("getMyStories", writing_, &WritingRequests::MyStories);
    On("create_story", writing_, &WritingRequests::CreateStory);
    On("send_story", writing_, &WritingRequests::SendStory);
    On("delete_story", writing_, &WritingRequests::DeleteStory);
    On("create_chapter", writing_, &WritingRequests::CreateChapter);
    On("send_chapter", writing_, &WritingRequests::SendChapter);
    On("save_changes", writing_, &WritingRequests::SaveChanges);
    On("delete_chapter", writing_, &WritingRequests::DeleteChapter);
    On("check_chapter", writing_, &WritingRequests::CheckChapter);
    On("release_chapter", writing_, &WritingRequests::ReleaseChapter);
    On("push_back_chapter", writing_, &WritingRequests::PushBackChapter);
}

// Nobody uploads a picture of themselves; one who signed in with a network that we know has its own.
std::optional<QByteArray> ChatServer::Portrait(const QString& path) const {
    // Anchored at both ends, so that only a whole path matches: Data/UserImages/user_1001.jpg asks
    // for player 1001.
    static const QRegularExpression userImage("^Data/UserImages/user_(\\d+)\\.jpg$");
    const QRegularExpressionMatch match = userImage.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    const QString portrait = accounts_.PortraitOf(match.captured(1).toInt());
    // Nothing here sends the caller on to the store, which then handles the path like any other.
    return portrait.isEmpty() ? std::nullopt : store.files.Serve(portrait);
}

} // namespace fablewick::server
