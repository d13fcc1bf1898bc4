// The constructor's saving and leaving. Whatever cannot be kept, the author is told.

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/authoring/constructor/Editors.h"
#include "chatstories/authoring/model/ChapterEditor.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"

namespace fablewick::chat {

void ConstuctorController::SaveStory(Action callback) {
    const auto upload = [this, callback](const std::vector<StoryModel::ChapterTableData>& rows) {
        const auto row = std::ranges::find(rows, module.StoryContainer.ChapterNumber(),
                                           &StoryModel::ChapterTableData::chapter_number);
        Upload(row != rows.end() ? row->status : QString(), callback);
    };
    module.Loading.Show(this);
    module.Socket.GetChaptersTableData(module.StoryContainer.Data().id, false,
                                       {this, upload, module.Failure(this)});
}

void ConstuctorController::Upload(const QString& status, const Action& callback) {
    StoryContainer& story = module.StoryContainer;
    if (StoryModel::Status::IsDraft(status)) {
        if (const Status size = Editor().CheckSize(); !size) {
            module.Loading.Hide(this);
            return Refuse(size);
        }
        AfterUpload(module.Socket.SendChapter(story.Data(), story.ChapterData(), story.ChapterNumber(),
                                              story.HeroesImages(), story.ChapterImages()),
                    callback);
    } else if (status == StoryModel::Status::Released) {
        // Not through the container, where the stored version would take the edited one's place. Without
        // it no change list can be made, so the author stays with the work.
        module.ContentLoader.LoadChapterData(
            story.Data().id, story.ChapterNumber(),
            {this, [this, callback](const auto& stored) { UploadChanges(stored, callback); },
             module.Failure(this)});
    } else if (status == StoryModel::Status::InModeration) {
        OwnDebug::LogError("Открыта история у которой статус \"на модерации\"!");
        GoOnUnsaved("chat_not_saved_in_moderation", callback);
    } else {
        GoOnUnsaved("chat_nothing_saved", callback);
    }
}

void ConstuctorController::UploadChanges(const StoryModel::ChapterData& stored, const Action& callback) {
    ChapterEditor::KeepPlacesInChangeList(stored, module.StoryContainer.ChapterData());
    Rebind();
    const auto send = [this, stored, callback](const Sprite& poster) {
        StoryContainer& story = module.StoryContainer;
        // A change list carries messages only; the characters go with the story's record.
        const bool sent = (!heroesChanged_ || module.Socket.SendStory(story.Data(), poster)) &&
                          module.Socket.SaveChanges(story.Data().id, story.ChapterNumber(),
                                                    ChapterEditor::ChangeList(stored, story.ChapterData()),
                                                    story.HeroesImages(), story.ChapterImages());
        AfterUpload(sent, callback);
    };
    if (!heroesChanged_)
        return send({});
    // The record goes with its poster, which must not be lost on the way.
    module.StoryContainer.LoadPoster(module.StoryContainer.Data().id, {this, send, module.Failure(this)});
}

void ConstuctorController::AfterUpload(bool sent, const Action& callback) {
    if (!module.Sent(sent, this))
        return;
    unsaved_ = heroesChanged_ = false;
    module.Loading.Hide(this);
    Run(callback);
}

void ConstuctorController::GoOnUnsaved(const char* reasonKey, const Action& callback) {
    module.Loading.Hide(this);
    module.Toast.Show(Localiz::G(reasonKey));
    Run(callback);
}

bool ConstuctorController::RemindOfDraft() {
    if (bigInput->InputText().isEmpty())
        return false;
    module.Toast.Show(Localiz::G("chat_unsent_message"));
    OpenInputWindow();
    return true;
}

void ConstuctorController::OnSave() {
    if (!RemindOfDraft())
        SaveStory([this] { Leave(); });
}

void ConstuctorController::OpenTutorial() {
    if (!hasTutorial_ || RemindOfDraft())
        return;
    SaveStory(
        [this] { StartTutorial(module.StoryContainer.Data().id, module.StoryContainer.ChapterNumber()); });
}

void ConstuctorController::OnBackKey() {
    if (!unsaved_ && bigInput->InputText().isEmpty())
        return Leave();
    module.Sheet.OpenMenu({{"chat_save", Bind(this, [this] { OnSave(); })},
                           {"chat_leave_unsaved", Bind(this, [this] { Leave(); }), true}});
}

void ConstuctorController::Leave() {
    Close();
    module.OpenMyStoriesPage();
}

} // namespace fablewick::chat
