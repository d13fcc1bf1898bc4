/*
 * Shows one chapter as a row and turns taps on its buttons into requests. Init fills the labels
 * and hands the state to SetupWithStatus, which takes colour, caption and buttons from a single
 * table. Releasing and pushing back come through there too: the row changes state when an answer
 * names this chapter, not when the button is tapped. The story's id is not kept here but read from
 * the module's container, so that container must hold this row's story while the actions run.
 */
#include "chatstories/authoring/workshop/ChapterView.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/authoring/workshop/StoryInfo.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "core/util/Extensions.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {
namespace {

namespace State = StoryModel::Status;

// The buttons are names of the Menu node's children, compared as exact text, so a node renamed in
// the scene must be renamed here too.
struct Look {
    const char* state;
    const char* key;
    QColor color;
    QStringList buttons;
};

// A released chapter lists no buttons, and SetupWithStatus hides the arrow for such a row.
const Look Looks[] = {
    {State::Writing,
     "chat_status_writing",
     Theme::mist,
     {"EditButton", "ReleaseButton", "DeleteButton", "ReadButton"}},
    {State::InModeration, "chat_status_in_moderation", Theme::gold, {"PushBackButton", "ReadButton"}},
    {State::Released, "chat_status_reliased", Theme::success, {}},
    {State::Rework,
     "chat_status_rework",
     Theme::rose,
     {"EditButton", "ReleaseButton", "DeleteButton", "FeedbackButton", "ReadButton"}},
};

} // namespace

void ChapterView::Init(int number, const StoryModel::ChapterData& data, const QString& state,
                       bool haveMainChar) {
    chapterNumber = number;
    chapter = data;
    const auto write = [this](const char* label, const QString& text) {
        Host().Require<Label>(label)->SetText(text);
    };
    Host().SetName(Format("Chapter{0}", number));
    write("ChapterName", Localiz::G("chat_chapter", {number}));
    // A main character without a name is left out of the count: three ids show as 2 then, and as 3
    // once the main character is named.
    write("Characters/Text", QString::number(std::ssize(chapter.heroesIds) - (haveMainChar ? 0 : 1)));
    write("Replicas/Text", QString::number(chapter.replicas.size()));
    write("Date", Extensions::ToFormatedDateTime(chapter.writingDate));
    SetupWithStatus(state);
}

void ChapterView::SetupWithStatus(const QString& state) {
    status = state;
    const auto look = std::ranges::find(Looks, status, &Look::state);
    // A state that the table lacks is still stored in status, but the row keeps the look it had.
    if (look == std::end(Looks))
        return;
    // Buttons are switched off as well as on, so nothing is left over from the state before: going
    // from writing to moderation leaves just PushBackButton and ReadButton.
    for (Node* button : Host().Require("Menu")->Children())
        button->SetActive(look->buttons.contains(button->Name()));
    Host().Require("Arrow")->SetActive(!look->buttons.isEmpty());
    Host().Require<Picture>("Status")->SetColor(look->color);
    Host().Require<Label>("Status/Text")->SetText(Localiz::G(look->key));
}

int ChapterView::StoryId() const {
    return module.StoryContainer.Data().id;
}

void ChapterView::OnOpenMenu() {
    // An open menu gives false here and closes. A released row gives false either way, as it has
    // no button to show.
    ShowMenu(!Host().Require("Menu")->IsActive() && status != State::Released);
}

void ChapterView::OnCloseMenu() {
    ShowMenu(false);
}

void ChapterView::ShowMenu(bool open) {
    Host().Require("Menu")->SetActive(open);
    // The chevron points the way the row will move: down to open it, up to close it.
    Host().Require<Picture>("Arrow")->SetSource(open ? "icons/up" : "icons/down");
}

void ChapterView::OnEdit() {
    const auto leave = [this] {
        module.Loading.Hide(this);
        storyInfo.Close();
    };
    // As the constructor itself would, it closes.
    const auto fail = [&chat = module, self = QPointer(this)] {
        // This handler is passed without Bind and must not touch the row's members, since the row
        // may be gone when the load fails. The guarded pointer is null by then, and the module is
        // reached through its own reference.
        chat.Loading.Hide(self);
        if (chat.Constuctor)
            chat.Constuctor->Close();
    };
    module.Loading.Show(this);
    module.OpenConstuctor(StoryId(), chapterNumber, Bind(this, leave), fail);
    OwnDebug::LogFormat("transform.parent.childCount {0}", storyInfo.Host().ChildCount());
    // The page stays on top while the constructor loads.
    storyInfo.Host().BringToFront();
}

void ChapterView::OnRead() {
    const auto shown = [this] {
        OnCloseMenu();
        module.Loading.Hide(this);
    };
    // Loading it again makes it the current chapter, under whose number its pictures are looked up.
    const auto read = [this, shown](const auto&) {
        // The data just loaded is ignored: the reader gets the copy that Init stored in the row.
        storyInfo.OnRead(chapterNumber, chapter, Bind(this, shown));
    };
    module.Loading.Show(this);
    module.StoryContainer.LoadChapter(chapterNumber, {this, read, module.Failure(this)});
}

void ChapterView::Release() {
    // The first chapter has no earlier one to wait for, so the table is not asked for.
    if (chapterNumber < 2)
        return CheckAndRelease();
    const auto checkPrevious = [this](const std::vector<StoryModel::ChapterTableData>& table) {
        const auto previous =
            std::ranges::find(table, chapterNumber - 1, &StoryModel::ChapterTableData::chapter_number);
        // Chapter 3 needs a row for chapter 2 that is no longer a draft. The test for a missing
        // row comes first, because the end of the table must not be dereferenced.
        if (previous == table.end() || State::IsDraft(previous->status))
            return module.Toast.Show(Localiz::G("chat_send_previous_chapter"));
        CheckAndRelease();
    };
    module.Socket.GetChaptersTableData(StoryId(), false, {this, checkPrevious, module.Failure(this)});
}

void ChapterView::CheckAndRelease() {
    const auto release = [this](bool passed, const QString& message) {
        // On a pass the loading sign stays up through the second request, and the handler from
        // MovesTo hides it. The other branch hides it here and shows the message that came with
        // the answer.
        if (passed)
            return module.Socket.ReleaseChapter(StoryId(), chapterNumber,
                                                MovesTo(State::InModeration, "chat_chapter_sended"));
        module.Loading.Hide(this);
        module.Toast.Show(message);
        OwnDebug::LogColor("CheckChapter " + message, OwnDebug::red);
    };
    module.Loading.Show(this);
    module.Socket.CheckChapter(StoryId(), chapterNumber, {this, release, module.Failure(this)});
}

void ChapterView::PushBack() {
    module.Socket.PushBackChapter(StoryId(), chapterNumber, MovesTo(State::Writing, "chat_chapter_returned"));
}

Reply<int, int> ChapterView::MovesTo(const char* state, const char* toastKey) {
    // Both texts are held as bare pointers until the answer comes, so callers must pass constants
    // that outlive the request, not text built on the spot.
    const auto move = [this, state, toastKey](int storyId, int number) {
        module.Loading.Hide(this);
        // An answer about chapter 3 leaves the row of chapter 2 as it is. The story is compared as
        // well, since chapter numbers repeat from story to story.
        if (storyId != StoryId() || number != chapterNumber)
            return;
        SetupWithStatus(state);
        module.Toast.Show(Localiz::G(toastKey));
    };
    return {this, move, module.Failure(this), module.Refused(this)};
}

void ChapterView::OnDeleteChapter() {
    module.Dialog.SetInfoText(Localiz::G("chat_confirm_chapter_delete"));
    module.Dialog.Open(Bind(this, [this] { DeleteChapter(); }));
}

void ChapterView::DeleteChapter() {
    OwnDebug::LogFormat("DeleteChapter: {0}", chapterNumber);
    // The row is removed only if Sent returns true. Nothing may use the row after that.
    if (module.Sent(module.Socket.DeleteChapter(StoryId(), chapterNumber), this))
        Host().Destroy();
}

void ChapterView::OpenFeedback() {
    storyInfo.OpenStoryFeedback(chapterNumber);
}

} // namespace fablewick::chat
