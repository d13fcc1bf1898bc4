/*
 * Wires the chat mode together and opens its main screens. The constructor gives the socket and
 * the content loader their addresses from the settings and callbacks for their credentials; Init
 * then adopts the saved record and connects. The reading records and the author check use that
 * record, so Init has to come before them. A player who is not yet an author is led through a
 * dialog before the library or the stories page opens. Failed requests meet in ReportFailure,
 * which ends the owner's wait and shows a toast.
 */
#include "chatstories/ModuleC.h"

#include "chatstories/authoring/author/BecomeAuthor.h"
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/authoring/library/BlockSetup.h"
#include "chatstories/authoring/library/MyLibrary.h"
#include "chatstories/authoring/workshop/MyStoriesPage.h"
#include "chatstories/reading/protocol/ContentAccess.h"
#include "chatstories/widgets/Screen.h"
#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "platform/Platform.h"
#include "social/model/Social_Data.h"
#include "social/protocol/Token.h"

namespace fablewick::chat {
namespace {

// One flag secures both channels by adding an "s": "ws" becomes "wss" and "http" becomes "https".
// They share the host and differ in the port.
QUrl AddressOf(const Settings& settings, const QString& scheme, const char* portKey) {
    QUrl address;
    address.setScheme(settings.Flag("chat.secure") ? scheme + u's' : scheme);
    address.setHost(settings.Text("chat.host"));
    address.setPort(settings.Integer(portKey));
    address.setPath("/");
    return address;
}

/// Only stories in these two are ever listed. The first is offered to players of other languages.
LanguageSO StoryLanguages() {
    return {{{"EN", Sprite::Builtin("chat/languages/en")}, {"RU", Sprite::Builtin("chat/languages/ru")}}};
}

} // namespace

// The credentials are callbacks rather than values, so each call reads the user as they are at
// that moment, not as they were when the module was built.
ModuleC::ModuleC(GameController& gc, PicturePicker& picker, ShareSheet& shareSheet)
    : GC(gc),
      Socket({AddressOf(gc.platform.settings, "ws", "chat.port"), gc.platform.settings.Number("net.timeout"),
              [this] {
                  return Token(GC.platform.settings.Text("social.tokenKey"), GC.platform.random)
                      .AuthData(User());
              }}),
      ContentLoader(gc.platform.http, AddressOf(gc.platform.settings, "http", "chat.contentPort").toString(),
                    [this] {
                        return ContentAccess::Authorization({User().id, User().token});
                    }),
      Language(StoryLanguages()), Gallery(picker, Loading, Toast), Sharing(shareSheet) {
    // Gives a photo only for the authorized player's own id, and an empty string for anybody else.
    StoryContainer.ownPhoto = [this](int userId) {
        const Social_UserData& user = User();
        return userId == user.id && user.authorized ? user.photo : QString();
    };
}

ModuleC::~ModuleC() = default;

void ModuleC::Init(chat::Data& data) {
    OwnDebug::Log("ChatModule_Data Init " + Json::Write(data));
    data_ = &data;
    Socket.Connect();
    // The word list is asked for whenever the socket signals a connection, and each answer
    // replaces the previous list whole.
    connect(&Socket, &SocketConnector::onConnect, this, &ModuleC::GetBadWords);
}

void ModuleC::GetBadWords() {
    Socket.GetBadWords({this, [this](const auto& words) { StoryContainer.BadWords = words; }});
}

// The pointer leads into the saved data itself, so a change made through it is a change to the
// saved state.
ReadingStories* ModuleC::Reading(int storyId) const {
    const auto found = std::ranges::find(data_->readingStories, storyId, &ReadingStories::storyId);
    return found != data_->readingStories.end() ? &*found : nullptr;
}

ReadingStories& ModuleC::ReadingOf(int storyId) const {
    ReadingStories* known = Reading(storyId);
    return known ? *known : data_->readingStories.emplace_back(ReadingStories{.storyId = storyId});
}

Social_UserData& ModuleC::User() const {
    return GC.DataC->Data.Social_Data.userData;
}

Node* ModuleC::CreateMenuBlock(Node& parent) {
    return &Stage::Current().Open<BlockSetup>("ChatStoriesBlock", parent, *this)->Host();
}

// The opener runs a second time when the dialog is done, and passes its own check only if isAuthor
// is set by then. It gets an empty callback because the real one is run here, after it.
void ModuleC::BecomeAuthorFirst(void (ModuleC::*open)(Action), Action callback) {
    const auto then = [this, open, callback] {
        (this->*open)({});
        Run(callback);
    };
    Open<BecomeAuthor>("ChatBecomeAuthor")->OpenBecomeAuthorDialog(then, open == &ModuleC::OpenLibrary);
}

void ModuleC::OpenLibrary(Action callback) {
    if (!data_->isAuthor)
        return BecomeAuthorFirst(&ModuleC::OpenLibrary, std::move(callback));
    Loading.Show(this);
    const auto open = [this](const std::vector<StoryModel::Genre>& genres) {
        // The old library is closed only once the genres have arrived, so a failed load leaves it
        // in place.
        if (Library)
            Library->Close();
        Library = Open<MyLibrary>("ChatLibrary");
        Library->Init(genres);
        Loading.Hide(this);
    };
    StoryContainer.LoadGenres({this, open, Failure(this)});
}

void ModuleC::OpenMyStoriesPage(Action callback) {
    if (!data_->isAuthor)
        return BecomeAuthorFirst(&ModuleC::OpenMyStoriesPage, std::move(callback));
    if (MyStoriesPage)
        MyStoriesPage->Close();
    MyStoriesPage = Open<chat::MyStoriesPage>("ChatMyStoriesPage");
    // The page's own wait: its end, or its failure, ends no other's.
    Loading.Show(MyStoriesPage);
    // The page stays hidden until its Init reports that it is ready, so the player does not see it
    // half filled.
    MyStoriesPage->Host().SetActive(false);
    MyStoriesPage->Init([this] {
        MyStoriesPage->Host().SetActive(true);
        Loading.Hide(MyStoriesPage);
    });
}

void ModuleC::OpenConstuctor(int storyId, int chapterNumber, Action callback, Action onFailure) {
    // One constructor serves all calls: an open one is brought to the front and initialised again
    // with the new chapter.
    if (!Constuctor)
        Constuctor = Open<ConstuctorController>("ChatConstructor");
    Constuctor->Host().BringToFront();
    Constuctor->Init(storyId, chapterNumber, std::move(callback), std::move(onFailure));
}

void ModuleC::OpenNewChapter(int storyId, int chapterNumber) {
    const auto backToStories = [this] {
        if (Constuctor)
            Constuctor->Close();
        OpenMyStoriesPage();
    };
    OpenConstuctor(storyId, chapterNumber, {}, backToStories);
}

bool ModuleC::HandleBackKey() {
    // One press acts on one layer, from the front backwards: a wait swallows the key, then the
    // dialog, the sheet and the foremost screen get their turn. Another order would let a press
    // reach something that is covered.
    if (Loading.IsShown())
        return true;
    if (Dialog.IsOpen()) {
        Dialog.OnCancel();
        return true;
    }
    if (Sheet.IsOpen()) {
        Sheet.Close();
        return true;
    }
    Screen* foremost = Screen::ForemostUnder(CanvasOf(Layer::ChatStories));
    if (foremost)
        foremost->OnBackKey();
    return foremost != nullptr;
}

void ModuleC::ReportFailure(const QObject* owner, std::optional<Refusal> refusal) {
    // The refusal's number is the index into this table, so the keys must stand in the order of
    // the Refusal values. The assertion below checks only that the counts match.
    static constexpr const char* RefusalKeys[] = {"chat_refused_other", "chat_refused_too_fast",
                                                  "chat_refused_today", "chat_refused_words",
                                                  "chat_refused_picture"};
    static_assert(std::size(RefusalKeys) == std::size(RefusalNames));
    Loading.Hide(owner);
    Toast.Show(Localiz::G(refusal ? RefusalKeys[int(*refusal)] : "chat_no_connection"));
}

bool ModuleC::Sent(bool handedOver, const QObject* owner) {
    if (!handedOver)
        ReportFailure(owner);
    // The result is passed on unchanged, so a caller can wrap its request in this call and return
    // early on false.
    return handedOver;
}

} // namespace fablewick::chat
