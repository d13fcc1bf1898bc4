/*
 * Edits a story's card in one of two modes, told apart by storyInfo: null while a new story is
 * being made, set when the form was opened from a story's page. Typed values live in the input
 * fields and the rest in members until OnCreate or OnSave has passed the checks and sent them. The
 * container and the page's texts change after the server accepts. A new poster is the exception:
 * it shows on the page at once, and Close takes it back if it was not saved.
 */
#include "chatstories/authoring/workshop/StoryInfoEditing.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/model/Censor.h"
#include "chatstories/authoring/workshop/GenreSelection.h"
#include "chatstories/authoring/workshop/MyStoriesPage.h"
#include "chatstories/authoring/workshop/StoryInfo.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"

namespace fablewick::chat {

void ShowGenreName(ModuleC& module, int genreId, Label& label) {
    module.Socket.GetGenres({&label, [&label, genreId](const auto& genres) {
                                 const auto genre =
                                     std::ranges::find(genres, genreId, &StoryModel::Genre::id);
                                 if (genre != genres.end())
                                     label.SetText(Localiz::G(genre->name));
                             }});
}

// language_ doubles as the sign that the form was filled before: it is empty until Fill first sets
// it through SetLanguage.
void StoryInfoEditing::Init(int genre, Node& previous) {
    previousView = &previous;
    UpdateGenre(genre);
    // The picker's next button comes here again after a step back, and what was typed stays.
    if (language_.isEmpty())
        Fill({}, {}, LocalizController::CurrentLanguageTag(), Sprite::Builtin("poster"));
}

void StoryInfoEditing::Init(StoryInfo& page) {
    const StoryModel::Data& data = module.StoryContainer.Data();
    // Set before Fill, which reads it to choose between the create and save buttons.
    storyInfo = &page;
    previousView = &page.Host();
    savedPoster_ = page.Poster();
    UpdateGenre(data.genreId);
    Fill(data.name, data.description, data.language, savedPoster_);
    // Fill has put in the name found in the language list. The story's own value goes back over
    // it, so saving without touching the language sends it unchanged.
    SetLanguage(data.language);
}

void StoryInfoEditing::Fill(const QString& name, const QString& description, const QString& tag,
                            const Sprite& poster) {
    Part<InputField>("NameInput").SetText(name);
    Part<InputField>("DescriptionInput").SetText(description);
    Part<Picture>("Poster").SetSprite(poster);
    SetLanguage(module.Language.languagesList[module.Language.GetIndexByTag(tag)].name);
    Part("CreateButton").SetActive(!storyInfo);
    Part("SaveButton").SetActive(storyInfo);
    Part("GenreButton/Arrow").SetActive(storyInfo);
    Part<Label>("Header/Title").SetText(Localiz::G(storyInfo ? "chat_edit" : "chat_new_story_title"));
}

void StoryInfoEditing::UpdateGenre(int genre) {
    genreId = genre;
    ShowGenreName(module, genreId, Part<Label>("GenreButton/Value"));
}

void StoryInfoEditing::SetLanguage(const QString& name) {
    language_ = name;
    Part<Label>("LanguageButton/Value").SetText(name.toUpper());
    Part<Picture>("LanguageButton/Flag").SetSprite(module.Language.GetSpriteByName(name));
}

void StoryInfoEditing::OpenLanguages() {
    std::vector<DownMenu::ButtonData> entries;
    // Each entry copies its name, as the tap comes after the loop has ended. A language named EN
    // would get the key chat_language_en.
    for (const auto& language : module.Language.languagesList)
        entries.push_back({"chat_language_" + language.name.toLower(),
                           Bind(this, [this, name = language.name] { SetLanguage(name); })});
    module.Sheet.OpenMenu(entries);
}

void StoryInfoEditing::OpenGenreSelection() {
    // For a new story this does nothing: the author changes the genre by stepping back to the
    // picker, which is still there behind the form.
    if (storyInfo)
        module.Open<GenreSelection>("ChatGenreSelection")->Init(genreId, *this);
}

void StoryInfoEditing::OpenExplorer() {
    const auto show = [this](const Sprite& poster) {
        Part<Picture>("Poster").SetSprite(poster);
        // The page passes the picture on to its listeners as well, so the unsaved choice shows
        // there until it is saved or taken back.
        if (storyInfo)
            storyInfo->UpdatePoster(poster);
    };
    module.Gallery.GetImage(ImageFromGalery::PosterSize, Bind(this, show));
}

QString StoryInfoEditing::Name() const {
    return Part<InputField>("NameInput").Text();
}

QString StoryInfoEditing::Description() const {
    return Part<InputField>("DescriptionInput").Text();
}

Sprite StoryInfoEditing::Poster() const {
    return Part<Picture>("Poster").GetSprite();
}

bool StoryInfoEditing::PassesChecks() const {
    const auto& badWords = module.StoryContainer.BadWords;
    // The order decides which message shows when several checks fail, the name's before the
    // description's. A length equal to the limit passes: with StoryNameLimit at 40, 40 units are
    // accepted and 41 refused. An emoji such as U+1F600 counts as two units.
    const std::pair<bool, const char*> checks[] = {
        {Censor::HaveBadWords(Name(), badWords), "chat_bad_words"},
        {Name().size() > module.ChapterSettings.StoryNameLimit, "chat_excess_of_limit"},
        {Censor::HaveBadWords(Description(), badWords), "chat_bad_words"},
        {Description().size() > module.ChapterSettings.DescriptionCharLimit, "chat_excess_of_limit"},
        {Name().isEmpty(), "chat_name_empty"},
    };
    for (const auto& [failed, key] : checks) {
        if (failed) {
            module.Toast.Show(Localiz::G(key));
            return false;
        }
    }
    return true;
}

void StoryInfoEditing::OnCreate() {
    OwnDebug::Log("Create story");
    if (!PassesChecks())
        return;
    // The story exists once it has an id: whatever happens next, the form must not create it again.
    const auto write = [this](int storyId) {
        // The workshop's posters were loaded before this story existed. The pointer may be null,
        // as the page need not be open.
        if (module.MyStoriesPage)
            module.MyStoriesPage->Close();
        module.OpenNewChapter(storyId, 1);
        module.Loading.Hide(this);
    };
    module.Loading.Show(this);
    module.Socket.CreateStory(genreId, Name(), Description(), language_, Poster(),
                              {this, write, module.Failure(this), module.Refused(this)});
}

void StoryInfoEditing::OnSave() {
    if (!PassesChecks())
        return;
    // The edits go into a copy, so a refused or failed request leaves the container's story as it
    // was.
    StoryModel::Data data = module.StoryContainer.Data();
    data.name = Name();
    data.description = Description();
    data.language = language_;
    data.genreId = genreId;
    const auto saved = [this, data] {
        module.Loading.Hide(this);
        module.StoryContainer.Data() = data;
        // Must come before Close, which would otherwise see a poster that differs from the saved
        // one and put the old one back on the page.
        savedPoster_ = Poster();
        if (storyInfo)
            storyInfo->UpdateInfo(data);
        Close();
    };
    module.Loading.Show(this);
    module.Socket.SendStory(data, Poster(), {this, saved, module.Failure(this), module.Refused(this)});
}

void StoryInfoEditing::Close() {
    if (previousView)
        previousView->SetActive(true);
    // A new story's form is only hidden, so what was typed is still there when the picker's next
    // button shows it again. The picker destroys it when it closes itself.
    if (!storyInfo)
        return Host().SetActive(false);
    // Reached after a save too, where the two are equal and nothing is undone.
    if (Poster() != savedPoster_)
        storyInfo->UpdatePoster(savedPoster_);
    Screen::Close();
}

} // namespace fablewick::chat
