#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/reading/protocol/PendingReplies.h"
#include "chatstories/reading/protocol/Reply.h"
#include "platform/media/Sprite.h"

namespace fablewick {
class SocketIoClient;
struct Social_TempSocialApiData;
} // namespace fablewick

namespace fablewick::chat {

/// Pictures by their names.
using PictureMap = std::map<QString, Sprite>;

/// The client of the chat-stories server, with an operation for each request.
/// Those that get no reply say whether they could be handed to an open connection; uploads, which the
/// author must not lose, are answered once the server has taken them, or refused.
class SocketConnector : public QObject {
    Q_OBJECT

public:
    template <class T>
    using List = std::vector<T>;

    struct Options {
        QUrl server;
        double timeoutSeconds = 15;
        /// Asked afresh for each request, since becoming an author changes the id.
        std::function<Json::Object()> GetAuthData;
    };

    explicit SocketConnector(Options options);
    ~SocketConnector() override;

    void Connect();
    bool IsConnected() const;

    // Browsing.

    /// Only stories in the interface language. Genre -1 is any, and so is an empty text.
    void GetStoryList(int limit, int offset, int genreId, const QString& text,
                      Reply<List<StoryModel::TableData>> reply);
    void GetTableData(int storyId, Reply<StoryModel::TableData> reply);
    /// Sorted by number: the released chapters alone, or every row.
    void GetChaptersTableData(int storyId, bool released, Reply<List<StoryModel::ChapterTableData>> reply);
    void GetGenres(Reply<List<StoryModel::Genre>> reply);
    void GetBadWords(Reply<List<StoryModel::BadWord>> reply);
    bool ToggleStoryLike(int storyId);
    bool StoryAddView(int storyId);
    void SendStoryReport(int storyId, const QString& reportMsg, const Sprite& screen, Reply<> reply);

    // Comments.

    /// The server answers a page of at most this many comments.
    static constexpr int CommentsPage = 50;
    /// A page of a story's top-level comments, or of a comment's replies: those whose id is greater than
    /// `afterId`, in ascending order. A page shorter than `limit` is the last.
    void GetComments(int storyId, int afterId, int limit, Reply<List<StoryModel::Comment>> reply);
    void GetSubcomments(int storyId, int commentId, int afterId, int limit,
                        Reply<List<StoryModel::Comment>> reply);
    /// Counts a story's top-level comments, or a comment's replies when `commentId` is given, page by
    /// page, up to one more than `most`.
    void CountComments(int storyId, std::optional<int> commentId, int most, Reply<int> reply);
    void AddComment(int storyId, const QString& text, Reply<StoryModel::Comment> reply);
    void AddSubComment(int storyId, int commentId, const QString& text, Reply<StoryModel::Comment> reply);
    bool ToggleCommentLike(int storyId, int commentId);

    // Authors.

    /// Nothing for a user who is no author.
    void GetAuthor(int authorId, Reply<std::optional<StoryModel::Author>> reply);
    void GetSubscriptions(int authorId, Reply<StoryModel::Subscriptions> reply);
    bool Subscribe(int authorId);
    bool Unsubscribe(int authorId);
    /// Answers with the user id that the player has from now on.
    void BecomeAuthor(const Social_TempSocialApiData& socialData, Reply<int> reply);
    bool UpdateAuthorDescription(const QString& description, const QString& socialRef);

    // Writing.

    /// The ids, ascending.
    void GetMyStories(Reply<List<int>> reply);
    /// Answers with the story's id.
    void CreateStory(int genreId, const QString& name, const QString& description, const QString& language,
                     const Sprite& poster, Reply<int> reply);
    void SendStory(const StoryModel::Data& mainData, const Sprite& poster, Reply<> reply);
    bool ReleaseStory(const StoryModel::Data& storyData);
    void DeleteStory(int storyId, Reply<> reply);

    /// Answers with the chapter's number.
    void CreateChapter(int storyId, Reply<int> reply);
    void SendChapter(const StoryModel::Data& mainData, const StoryModel::ChapterData& chapterData,
                     int chapterNumber, const PictureMap& heroImages, const PictureMap& chapterImages,
                     Reply<> reply);
    void SaveChanges(int storyId, int chapterNumber, const List<StoryModel::Changes>& changes,
                     const PictureMap& heroImages, const PictureMap& chapterImages, Reply<> reply);
    bool DeleteChapter(int storyId, int chapterNumber);
    /// Answers with whether the chapter may go to moderation, and the server's message.
    void CheckChapter(int storyId, int chapterNumber, Reply<bool, QString> reply);
    /// These two answer with the story id and the chapter number that the server names.
    void ReleaseChapter(int storyId, int chapterNumber, Reply<int, int> reply);
    void PushBackChapter(int storyId, int chapterNumber, Reply<int, int> reply);

signals:
    /// At the run's first connection only.
    void onConnect();
    /// The player's like, view or comment of the story has gone to the server, so whatever shows the
    /// story's figures asks for them again.
    void storyFiguresChanged(int storyId);

private:
    using Fields = std::initializer_list<std::pair<std::string_view, Json::Value>>;

    struct Awaited {
        const char* event;
        PendingReplies::Rule rule = PendingReplies::Rule::InOrder;
        std::int64_t number = 0;
    };

    void OnConnection();
    void OnRefusal(const Json::Value& data);
    /// For a request that gets no reply of its own.
    void Confirmed(const char* event, Json::Value payload, const Reply<>& reply);
    bool Counted(int storyId, bool sent);
    Reply<StoryModel::Comment> Counted(int storyId, Reply<StoryModel::Comment> reply);
    Json::Value GetJson(Fields fields) const;
    bool Tell(const char* event, Fields fields);
    /// `read` takes the reply's data and answers the caller, or gives false.
    template <class... Args>
    void Ask(const char* event, Json::Value payload, Awaited awaited, const Reply<Args...>& reply,
             std::function<bool(const Json::Value&)> read);
    /// For a reply whose answer is one field, which `shape` may sort or filter.
    template <class T>
    void AskField(const char* event, Json::Value payload, Awaited awaited, const char* field,
                  const Reply<T>& reply, std::type_identity_t<Callback<T&>> shape = {});
    void AskAboutChapter(const char* event, const char* replyEvent, int storyId, int chapterNumber,
                         const Reply<int, int>& reply);

    Options options_;
    std::unique_ptr<SocketIoClient> socket;
    PendingReplies pending_;
    bool isOpen = false;
    int onResiveStoryListDicKey = 0;
};

} // namespace fablewick::chat
