#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/reading/protocol/Reply.h"
#include "chatstories/widgets/Screen.h"
#include "platform/base/Result.h"
#include "platform/media/Sprite.h"

namespace fablewick::chat {

class AddWindow;
class BigInput;
class ChapterEditor;
class CharacterList;
class EditMenu;
class ImageEditor;
class ReplicaEditor;
class ScrollView;

/// The screen on which an author writes one chapter. The rules are ChapterEditor's; this class keeps the
/// canvas and the panels in step with them.
class ConstuctorController : public Screen {
    Q_OBJECT

public:
    /// The tutorial's own constructor has no tutorial.
    explicit ConstuctorController(ModuleC& chatModule, bool hasTutorial = true)
        : Screen(chatModule), hasTutorial_(hasTutorial) {}

    /// Calls back when the canvas is ready. When the chapter cannot be loaded a toast says so, and
    /// `onFailure` runs; without one the screen closes.
    void Init(int storyId, int chapterNumber, Action callback, Action onFailure = {});

    chat::CharacterList& CharacterList() const { return *characterList; }
    chat::AddWindow& AddWindow() const { return *addWindow; }
    chat::EditMenu& EditMenu() const { return *editMenu; }

    // Messages.

    /// The header: the story's name and the chapter's number.
    void ShowTitle(const QString& storyName);
    /// A title of its own, with no chapter: the tutorial's demonstration is no chapter of the author's.
    void ShowTitleAlone(const QString& title);
    /// Makes every view anew, behind the loading overlay.
    void RebuildCanvas();
    /// Puts a view on the canvas; the chapter does not change.
    void ShowReplica(const StoryModel::ChapterData::Replica& replica, int place);
    void OnSelect(int index);
    Q_INVOKABLE void Unselect();
    Q_INVOKABLE void OpenInputWindow();
    void AddTextReplica();
    Q_INVOKABLE void OpenReplicaEditor();
    void UpdateSelectedReplica();
    Q_INVOKABLE void AddAbove();
    Q_INVOKABLE void AddBelow();
    void InsertTextReplica(int index);
    Q_INVOKABLE void AddReplica();
    Q_INVOKABLE void RemoveSelectedReplica();

    // Pictures.

    Q_INVOKABLE void AddImage() { OpenExplorer(-1); }
    Q_INVOKABLE void AddImageAbove();
    Q_INVOKABLE void AddImageBelow();
    /// -1 is the end.
    void OpenExplorer(int index);
    Q_INVOKABLE void OpenImageEditor();
    /// Without a sprite the message keeps its picture.
    void UpdateSelectedImageReplica(const Sprite& sprite, const QString& imageName);

    // Characters.

    Q_INVOKABLE void OpenAddWindow(bool isMain);
    void EditHero(int heroId, const Sprite& picture);
    /// Takes the character and all that it says out of this chapter.
    void DeleteHero(int heroId);

    // The whole chapter.

    /// Waits behind the loading overlay. After a refusal or a failure the callback does not run.
    void SaveStory(Action callback);
    Q_INVOKABLE void OnSave();
    Q_INVOKABLE void OnRead();
    Q_INVOKABLE void OpenTutorial();
    /// Leaves, but asks first when that would drop something.
    Q_INVOKABLE void OnBackKey() override;

protected:
    void Awake() override;

private:
    void ShowChapter(Action callback);
    void StartTutorial(int storyId, int chapterNumber);
    void Leave();
    ChapterEditor Editor() const;
    int Author() const;
    int MessageCount() const;
    void Refuse(const Status& refusal);
    /// Shows a refusal's toast, or notes that the chapter has changed.
    bool Accept(const Status& edit);
    /// Sends the author back to a message that was typed and never sent.
    bool RemindOfDraft();
    void OpenInsertion(int index);
    /// Gives the message at that place its view.
    void ShowNew(int index);
    void ShowChanged();
    /// Hands the canvas the chapter as it is now, and binds its views to that.
    void Rebind();
    void RefreshHint();
    void ShowAuthor();
    void Upload(const QString& status, const Action& callback);
    void UploadChanges(const StoryModel::ChapterData& stored, const Action& callback);
    Reply<> AfterUpload(const Action& callback);
    void GoOnUnsaved(const char* reasonKey, const Action& callback);
    StoryModel::ChapterData::Replica& Selected() const;

    chat::ScrollView* scrollView = nullptr;
    BigInput* bigInput = nullptr;
    chat::CharacterList* characterList = nullptr;
    chat::AddWindow* addWindow = nullptr;
    chat::EditMenu* editMenu = nullptr;
    ReplicaEditor* replicaEditor = nullptr;
    ImageEditor* imageEditor = nullptr;

    bool hasTutorial_;
    bool unsaved_ = false;
    bool heroesChanged_ = false;
};

} // namespace fablewick::chat
