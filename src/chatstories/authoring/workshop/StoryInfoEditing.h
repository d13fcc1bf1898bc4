#pragma once

#include "chatstories/widgets/Screen.h"
#include "platform/media/Sprite.h"

namespace fablewick {
class Label;
}

namespace fablewick::chat {

class StoryInfo;

/// The form on which a story is created, or its name, description, language, genre and poster are changed.
class StoryInfoEditing : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// For a new story.
    void Init(int genre, Node& previous);
    /// For the container's current story.
    void Init(StoryInfo& page);
    void UpdateGenre(int genre);
    void OnNewGenre(int genre) { UpdateGenre(genre); }

    Q_INVOKABLE void OpenExplorer();
    Q_INVOKABLE void OpenGenreSelection();
    Q_INVOKABLE void OpenLanguages();
    Q_INVOKABLE void OnCreate();
    Q_INVOKABLE void OnSave();
    Q_INVOKABLE void OnBack() { Close(); }
    void Close() override;

private:
    void Fill(const QString& name, const QString& description, const QString& tag, const Sprite& poster);
    void SetLanguage(const QString& name);
    QString Name() const;
    QString Description() const;
    Sprite Poster() const;
    /// Shows the toast of the first check that fails.
    bool PassesChecks() const;

    QPointer<StoryInfo> storyInfo;
    QPointer<Node> previousView;
    int genreId = 0;
    QString language_;
    /// What the story's page shows again if the form is left unsaved.
    Sprite savedPoster_;
};

/// Writes the genre's name on the label once the server has told it. An unknown genre leaves the text.
void ShowGenreName(ModuleC& module, int genreId, Label& label);

} // namespace fablewick::chat
