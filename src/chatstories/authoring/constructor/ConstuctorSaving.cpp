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
        module.Socket.SendChapter(story.Data(), story.ChapterData(), story.ChapterNumber(),
                                  story.HeroesImages(), story.ChapterImages(), AfterUpload(callback));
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
    const auto sendChanges = [this, stored, callback] {
        StoryContainer& story = module.StoryContainer;
        module.Socket.SaveChanges(story.Data().id, story.ChapterNumber(),
                                  ChapterEditor::ChangeList(stored, story.ChapterData()),
                                  story.HeroesImages(), story.ChapterImages(), AfterUpload(callback));
    };
    if (!heroesChanged_)
        return sendChanges();
    // A change list carries messages only; the characters go with the story's record, and that with its
    // poster, which must not be lost on the way.
    const auto sendStory = [this, sendChanges](const Sprite& poster) {
        module.Socket.SendStory(module.StoryContainer.Data(), poster,
                                {this, sendChanges, module.Failure(this), module.Refused(this)});
    };
    module.StoryContainer.LoadPoster(module.StoryContainer.Data().id,
                                     {this, sendStory, module.Failure(this)});
}

// Until the server has taken the upload, the work is unsaved: the author stays with it and may send it
// again.
Reply<> ConstuctorController::AfterUpload(const Action& callback) {
    const auto saved = [this, callback] {
        unsaved_ = heroesChanged_ = false;
        module.Loading.Hide(this);
        Run(callback);
    };
    return {this, saved, module.Failure(this), module.Refused(this)};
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
