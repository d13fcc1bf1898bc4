#pragma once

#include "chatstories/authoring/model/ChapterSettingsGO.h"
#include "chatstories/reading/model/Data.h"
#include "chatstories/reading/protocol/StoryContainer.h"
#include "chatstories/widgets/ImageFromGalery.h"
#include "chatstories/widgets/Menus.h"
#include "chatstories/widgets/Overlays.h"
#include "core/texts/LanguageSO.h"
#include "platform/scene/Stage.h"

namespace fablewick {
class GameController;
class ShareSheet;
struct Social_UserData;
} // namespace fablewick

namespace fablewick::chat {

class ConstuctorController;
class MyLibrary;
class MyStoriesPage;

/// The root of the chat-stories mode. It holds what the mode's screens share, and opens the top ones.
class ModuleC : public Component {
    Q_OBJECT

public:
    ModuleC(GameController& gc, PicturePicker& picker, ShareSheet& shareSheet);
    ~ModuleC() override;

    /// The record is the saved state's own, and is changed in place.
    void Init(chat::Data& data);
    chat::Data* Data() const { return data_; }
    /// The saved reading record of a story; null when the player has not begun it.
    ReadingStories* Reading(int storyId) const;
    /// The same, but the record is made when it is missing.
    ReadingStories& ReadingOf(int storyId) const;
    Social_UserData& User() const;

    /// The mode's line in the main menu: pinned to the top of its parent, as wide as it, and 320 high.
    Node* CreateMenuBlock(Node& parent);

    /// A player who is no author yet becomes one first; only then does the callback run.
    void OpenLibrary(Action callback = {});
    void OpenMyStoriesPage(Action callback = {});
    /// Without `onFailure` a constructor that cannot load its chapter closes.
    void OpenConstuctor(int storyId, int chapterNumber, Action callback = {}, Action onFailure = {});
    /// A chapter that has just been made. When it cannot be opened, the author is back among their stories.
    void OpenNewChapter(int storyId, int chapterNumber);

    /// Builds a screen in front of the mode's others. Its constructor takes this module first.
    template <class Screen, class... Args>
    Screen* Open(const QString& templateName, Args&&... args) {
        return Stage::Current().Open<Screen>(templateName, CanvasOf(Layer::ChatStories), *this,
                                             std::forward<Args>(args)...);
    }
    /// Gives the back key to the foremost screen. False when the mode shows nothing.
    bool HandleBackKey();

    /// Ends the owner's wait, which failed: it lets go of the overlay, and a toast says so, and, when the
    /// server refused the request, why and what the player can do.
    void ReportFailure(const QObject* owner, std::optional<Refusal> refusal = std::nullopt);
    /// A Reply's failure callback that does so.
    Action Failure(const QObject* owner) {
        return [this, owner] { ReportFailure(owner); };
    }
    /// And its refusal callback.
    Callback<Refusal> Refused(const QObject* owner) {
        return [this, owner](Refusal refusal) { ReportFailure(owner, refusal); };
    }
    /// Passes on whether the owner's request went out, with ReportFailure when it did not.
    bool Sent(bool handedOver, const QObject* owner);

    GameController& GC;
    SocketConnector Socket;
    Loader ContentLoader;
    chat::StoryContainer StoryContainer{ContentLoader, Socket};
    const LanguageSO Language;
    const ChapterSettingsGO ChapterSettings;

    Tost Toast;
    LoadingView Loading;
    DownMenu Sheet;
    MenuController Menus{Sheet};
    DialogMenu Dialog;
    ImageFromGalery Gallery;
    ShareSheet& Sharing;

    /// The top screens, while they are open.
    QPointer<MyLibrary> Library;
    QPointer<chat::MyStoriesPage> MyStoriesPage;
    QPointer<ConstuctorController> Constuctor;

private:
    void GetBadWords();
    /// Takes the player through becoming an author, then opens the screen and runs the callback.
    void BecomeAuthorFirst(void (ModuleC::*open)(Action), Action callback);

    chat::Data* data_ = nullptr;
};

} // namespace fablewick::chat
