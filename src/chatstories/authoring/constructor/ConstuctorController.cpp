/*
 * Runs the screen on which a chapter is written. Touches and menu choices become edits of the
 * chapter held by module.StoryContainer, made through a ChapterEditor; then the canvas is changed
 * to match and Rebind gives it the chapter again. The view's SelectedReplicaIndex is what ties the
 * menu, the editors and the edits together, and the character selected in the bar is the author of
 * what is written. The windows are opened once in Awake and reused. unsaved_ and heroesChanged_
 * record what has changed since the chapter was shown.
 */
#include "chatstories/authoring/constructor/ConstuctorController.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/characters/AddWindow.h"
#include "chatstories/authoring/characters/CharacterList.h"
#include "chatstories/authoring/constructor/Editors.h"
#include "chatstories/authoring/constructor/Tutorial.h"
#include "chatstories/authoring/model/ChapterEditor.h"
#include "chatstories/reading/chat/ScrollView.h"
#include "chatstories/reading/chat/StoryChat.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick::chat {

using Replica = StoryModel::ChapterData::Replica;

void ConstuctorController::Awake() {
    Stage& stage = Stage::Current();
    scrollView = &ScrollView::CreateCanvas(module, Part("Canvas"), [this](int index) { OnSelect(index); });
    characterList = Part("Characters").AddComponent<chat::CharacterList>(module.StoryContainer);
    bigInput = stage.Open<BigInput>("ChatBigInput", Host(), module);
    editMenu = stage.Open<chat::EditMenu>("ChatEditMenu", Host(), module);
    replicaEditor = stage.Open<ReplicaEditor>("ChatReplicaEditor", Host(), module);
    imageEditor = stage.Open<ImageEditor>("ChatImageEditor", Host(), module);
    addWindow = stage.Open<chat::AddWindow>("ChatAddWindow", Host(), module);
    // The signals are connected once the windows exist, since ShowAuthor writes to bigInput, and
    // before the bar is built, so that its first selection of the narrator is heard.
    connect(characterList, &chat::CharacterList::selected, this, &ConstuctorController::ShowAuthor);
    connect(characterList, &chat::CharacterList::held, this, &ConstuctorController::EditHero);
}

// Loads the story and then the chapter, which is asked for by number alone and so needs its story
// in the container first. A failure at either step comes to the same handler: the caller's
// onFailure if there is one, otherwise the screen closes. On success the overlay stays up until
// ShowChapter has built the canvas.
void ConstuctorController::Init(int storyId, int chapterNumber, Action callback, Action onFailure) {
    if (hasTutorial_ && !module.Data()->toturialPassed) {
        // The caller takes its overlay down before the tutorial puts up its own.
        Run(callback);
        return StartTutorial(storyId, chapterNumber);
    }
    const auto fail = [this, onFailure] {
        module.ReportFailure(this);
        if (onFailure)
            onFailure();
        else
            Close();
    };
    const auto loadChapter = [this, chapterNumber, callback, fail](const StoryModel::Data&) {
        module.StoryContainer.LoadChapter(
            chapterNumber, {this, [this, callback](const auto&) { ShowChapter(callback); }, fail});
    };
    module.Loading.Show(this);
    module.StoryContainer.LoadData(storyId, {this, loadChapter, fail});
}

void ConstuctorController::ShowChapter(Action callback) {
    StoryContainer& story = module.StoryContainer;
    Editor().EnsureNarrator();
    // The chapter as just shown counts as saved, including whatever EnsureNarrator did.
    unsaved_ = heroesChanged_ = false;
    scrollView->ChapterData = story.ChapterData();
    scrollView->ChapterNumber = story.ChapterNumber();
    editMenu->Close();
    // Building the bar selects the narrator, and through ShowAuthor this also sets the author
    // shown in the input.
    characterList->Init();
    ShowTitle(story.Data().name);
    bigInput->SetInputText({});
    RefreshHint();
    // The view needs its chapter data and number, set above, before this call. The caller hears
    // back only when the canvas is done.
    scrollView->UpdateView([this, callback] {
        module.Loading.Hide(this);
        Run(callback);
    });
}

// The slash is tied to the story's name, and the words of the chapter to one another. If the
// chapter's text is "Chapter 2" and the story is "Fog", the line can break only after the slash.
void ConstuctorController::ShowTitle(const QString& storyName) {
    // Where the two do not fit on one line, the chapter goes whole onto the second.
    const QString chapter = Localiz::G("chat_chapter", {module.StoryContainer.ChapterNumber()});
    Part<Label>("Header/Title")
        .SetText(storyName + QChar(QChar::Nbsp) + "/ " + QString(chapter).replace(u' ', QChar::Nbsp));
}

void ConstuctorController::ShowTitleAlone(const QString& title) {
    Part<Label>("Header/Title").SetText(title);
}

void ConstuctorController::RebuildCanvas() {
    module.Loading.Show(this);
    // The list is bound and the overlay removed in the callback, when the canvas has been built
    // again.
    scrollView->UpdateView([this] {
        Rebind();
        module.Loading.Hide(this);
    });
}

void ConstuctorController::StartTutorial(int storyId, int chapterNumber) {
    module.Open<Tutorial>("ChatTutorial")->Init(storyId, chapterNumber);
}

// Made anew for each edit, from whatever story and chapter the container holds at that moment. Its
// edits land in the container's own data: ShowNew reads a message back from there right after it
// was added.
ChapterEditor ConstuctorController::Editor() const {
    StoryContainer& story = module.StoryContainer;
    return {story.Data(), story.ChapterData(), module.ChapterSettings, story.BadWords};
}

// The index must name an existing message, as it is not checked here. The result is a reference
// into the chapter, so writing to it changes the chapter.
Replica& ConstuctorController::Selected() const {
    return module.StoryContainer.ChapterData().replicas[scrollView->SelectedReplicaIndex];
}

int ConstuctorController::Author() const {
    return characterList->SelectedCharecter().id;
}

// The gate for edits that can be refused. Success marks the chapter as unsaved, and a refusal
// shows its reason. Callers return on false, which leaves their window open and the text in it.
bool ConstuctorController::Accept(const Status& edit) {
    if (edit)
        unsaved_ = true;
    else
        Refuse(edit);
    return bool(edit);
}

void ConstuctorController::Refuse(const Status& refusal) {
    const QString& key = refusal.Message();
    // This refusal alone has a number to put into its text, the limit on messages.
    module.Toast.Show(key == ChapterEditor::TooManyMessages
                          ? Localiz::G(key, {module.ChapterSettings.MaxReplicasCountLimit})
                          : Localiz::G(key));
}

void ConstuctorController::RefreshHint() {
    Part("Hint").SetActive(module.StoryContainer.ChapterData().replicas.empty());
}

void ConstuctorController::ShowAuthor() {
    // The hero is copied, because the selection may have changed by the time the picture arrives.
    const StoryModel::Data::Hero hero = characterList->SelectedCharecter();
    const auto show = [this, hero](const Sprite& picture) {
        // A late picture is dropped. If character 3 is selected and then 4, the picture of 3 must
        // not replace that of 4.
        if (hero.id != Author())
            return;
        Part<Picture>("SelectedHeroImage").SetSprite(picture);
        bigInput->Setup(chat::CharacterList::NameOf(hero), picture);
    };
    // The name appears at once with an empty picture, so that the last character's face does not
    // stay while the new one loads.
    show({});
    module.StoryContainer.LoadHeroImage(hero.id, hero.imageName, {this, show});
}

void ConstuctorController::ShowReplica(const Replica& replica, int place) {
    Part("Hint").SetActive(false);
    const ReplicaView& view = scrollView->Add(replica, place);
    // The layouts are rebuilt first, so that Reveal scrolls to where the new message really
    // stands.
    Node::RebuildLayouts();
    scrollView->Area().Reveal(view.Host());
}

// The message must already be in the chapter at this index; it is read from there, put on the
// canvas at the same place, and the list is bound again.
void ConstuctorController::ShowNew(int index) {
    ShowReplica(module.StoryContainer.ChapterData().replicas[index], index);
    Rebind();
}

// Needed after each change to the chapter, or the view would go on working from what it had
// before. The hint shows only while there are no messages.
void ConstuctorController::Rebind() {
    scrollView->ChapterData = module.StoryContainer.ChapterData();
    scrollView->UpdateList();
    RefreshHint();
}

void ConstuctorController::ShowChanged() {
    scrollView->Edit(Selected());
    Rebind();
}

// Messages.

void ConstuctorController::OnSelect(int index) {
    // Stored first, because Selected() below goes by it.
    scrollView->SelectedReplicaIndex = index;
    OwnDebug::LogFormat("OnSelect: {0}, hero: {1}", index, Selected().author);
    scrollView->UnselectAll();
    bigInput->Close();
    editMenu->Init(!Selected().IsImage());
    editMenu->Show();
}

// Takes away the menu and the marks but does not set SelectedReplicaIndex, which the callers still
// use afterwards to know which message is meant.
void ConstuctorController::Unselect() {
    editMenu->Close();
    scrollView->UnselectAll();
}

void ConstuctorController::OpenInputWindow() {
    Unselect();
    bigInput->Open();
}

void ConstuctorController::AddTextReplica() {
    // Taken before the edit, this is the index the new message will get: with five messages, 0 to
    // 4, it is 5.
    const int end = MessageCount();
    // The order of the tests matters: the argument of Accept already changes the chapter, so empty
    // text or a canvas that is not whole must stop it earlier.
    if (bigInput->InputText().isEmpty() || !scrollView->IsWhole() ||
        !Accept(Editor().AddText(Author(), bigInput->InputText())))
        return;
    ShowNew(end);
    bigInput->SetInputText({});
    bigInput->Close();
}

void ConstuctorController::OpenReplicaEditor() {
    Unselect();
    // The message's own author is selected in the bar, because saving writes the bar's current
    // author into it. Without this, correcting a word could give the message to someone else.
    characterList->Select(Selected().author);
    replicaEditor->Show();
    replicaEditor->Init(
        Selected().text, [this](int) { UpdateSelectedReplica(); }, 0);
}

void ConstuctorController::UpdateSelectedReplica() {
    OwnDebug::Log("UpdateSelectedReplica");
    if (!Accept(Editor().ChangeText(scrollView->SelectedReplicaIndex, Author(), replicaEditor->text())))
        return;
    ShowChanged();
    replicaEditor->Close();
}

// The new message takes the selected one's place and pushes it down. With message 3 selected,
// AddAbove inserts at 3 and AddBelow at 4.
void ConstuctorController::AddAbove() {
    OpenInsertion(scrollView->SelectedReplicaIndex);
}

void ConstuctorController::AddBelow() {
    OpenInsertion(scrollView->SelectedReplicaIndex + 1);
}

// The place goes to the editor together with the callback, and InsertTextReplica receives it as
// its argument when the text is accepted.
void ConstuctorController::OpenInsertion(int index) {
    Unselect();
    replicaEditor->Show();
    replicaEditor->Init(
        {}, [this](int place) { InsertTextReplica(place); }, index);
}

void ConstuctorController::InsertTextReplica(int index) {
    if (!scrollView->IsWhole() || !Accept(Editor().InsertText(index, Author(), replicaEditor->text())))
        return;
    ShowNew(index);
    replicaEditor->Close();
}

// Works as AddTextReplica does, but takes its text from the replica editor and leaves the judging
// of it to AppendText.
void ConstuctorController::AddReplica() {
    const int end = MessageCount();
    if (!scrollView->IsWhole() || !Accept(Editor().AppendText(Author(), replicaEditor->text())))
        return;
    ShowNew(end);
    replicaEditor->Close();
}

// The canvas and the chapter lose the same index, and only then is the list bound again. If
// message 4 of five is removed, index 4 is past the end, so Selected() must not be used until
// another message is chosen.
void ConstuctorController::RemoveSelectedReplica() {
    scrollView->Delete();
    Editor().Remove(scrollView->SelectedReplicaIndex);
    unsaved_ = true;
    Rebind();
    Unselect();
}

int ConstuctorController::MessageCount() const {
    return int(module.StoryContainer.ChapterData().replicas.size());
}

// Pictures.

void ConstuctorController::AddImageAbove() {
    Unselect();
    OpenExplorer(scrollView->SelectedReplicaIndex);
}

void ConstuctorController::AddImageBelow() {
    Unselect();
    OpenExplorer(scrollView->SelectedReplicaIndex + 1);
}

// A negative index means the end of the chapter. It is turned into a place only when the picture
// arrives, as messages may have been added meanwhile: -1 with five messages becomes 5. The gallery
// opens only when SaveStory runs its callback.
void ConstuctorController::OpenExplorer(int index) {
    const auto add = [this, index](const Sprite& picture) {
        if (!scrollView->IsWhole())
            return;
        const int place = index < 0 ? MessageCount() : index;
        // InsertImage puts the message into the chapter and returns what the picture is stored
        // under, so it has to come first. It gives no Status, so unsaved_ is set by hand and not
        // by Accept.
        module.StoryContainer.AddChapterImage(Editor().InsertImage(place, Author()), picture);
        unsaved_ = true;
        ShowNew(place);
    };
    SaveStory([this, add] { module.Gallery.GetImage(ImageFromGalery::MessageSize, Bind(this, add)); });
}

void ConstuctorController::OpenImageEditor() {
    Unselect();
    // Selected for the same reason as in OpenReplicaEditor: the update writes the bar's author
    // into the message.
    characterList->Select(Selected().author);
    imageEditor->Init(Selected().imageName,
                      std::bind_front(&ConstuctorController::UpdateSelectedImageReplica, this));
    imageEditor->Show();
}

void ConstuctorController::UpdateSelectedImageReplica(const Sprite& sprite, const QString& imageName) {
    OwnDebug::Log("UpdateSelectedImageReplica");
    Selected().author = Author();
    // An empty sprite means that no new picture was chosen; the message may still have a new
    // author.
    if (sprite)
        module.StoryContainer.UpdateChapterImage(imageName, sprite);
    unsaved_ = true;
    ShowChanged();
}

// Characters.

void ConstuctorController::OpenAddWindow(bool isMain) {
    const auto create = [this](bool main, const QString& name, const Sprite& picture) {
        OwnDebug::Log("AddHero " + name);
        // The hero is created first, because the picture is stored under the image name it is
        // given. AddHero then puts the character in the bar and selects it.
        const StoryModel::Data::Hero hero = Editor().CreateHero(main, name);
        module.StoryContainer.UpdateHeroImage(hero.imageName, picture);
        unsaved_ = heroesChanged_ = true;
        characterList->AddHero(hero);
        Rebind();
    };
    SaveStory([this, isMain, create] {
        addWindow->Init(isMain, create);
        addWindow->Show();
    });
}

// Opens the window for a long-pressed character. One whom the story does not know, though the bar
// can show such a character, has nothing to edit and is passed over.
void ConstuctorController::EditHero(int heroId, const Sprite& picture) {
    const StoryModel::Data::Hero* hero = module.StoryContainer.GetHero(heroId);
    // Deleting a character would pull the selected message from under an open editor.
    if (!hero || replicaEditor->IsOpen() || imageEditor->IsOpen())
        return;
    const auto update = [this](int id, const QString& name, const Sprite& chosen) {
        // The names are compared before UpdateHero, after which they would be the same. A new
        // picture alone does not set heroesChanged_, and an earlier change stays recorded.
        heroesChanged_ |= module.StoryContainer.GetHero(id)->name != name;
        unsaved_ = true;
        const StoryModel::Data::Hero updated = Editor().UpdateHero(id, name);
        if (chosen)
            module.StoryContainer.UpdateHeroImage(updated.imageName, chosen);
        characterList->OnUpdateHero(updated);
        Rebind();
    };
    Unselect();
    addWindow->Init(*hero, picture, update, [this](int id) { DeleteHero(id); });
    addWindow->Show();
}

// Unlike putting a character aside, this removes them from the chapter's data too. The editor
// returns the messages that went with them, and these are taken off the canvas one by one. The bar
// comes last and falls back to the narrator.
void ConstuctorController::DeleteHero(int heroId) {
    for (const int replicaId : Editor().DeleteHero(heroId))
        scrollView->Delete(replicaId);
    unsaved_ = true;
    Rebind();
    characterList->OnDeleteHero(heroId);
}

// The reader gets the chapter as it stands in the container, so edits not yet saved are shown too.
void ConstuctorController::OnRead() {
    StoryContainer& story = module.StoryContainer;
    module.Open<StoryChat>("ChatStoryChat")
        ->Init(story.Data().id, story.ChapterNumber(), story.ChapterData(), {}, true);
}

} // namespace fablewick::chat
