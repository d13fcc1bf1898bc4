#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/media/Sprite.h"
#include "platform/scene/Node.h"

#include <map>

namespace fablewick::chat {

class ConstuctorController;
class StoryContainer;

/// One character in the bar. A touch selects it, and a long press asks to edit it.
class HeroPresenter : public NodeComponent {
    Q_OBJECT

public:
    HeroPresenter(StoryContainer& story, bool canEdit) : story_(story), editable(canEdit) {}

    void Setup(const StoryModel::Data::Hero& shown, Callback<const StoryModel::Data::Hero&> select);
    void Select();
    void Unselect() { ShowSelected(false); }

signals:
    void held(int heroId, const fablewick::Sprite& picture);

protected:
    void Awake() override;

private:
    void ShowSelected(bool selected);

    StoryContainer& story_;
    bool editable;
    StoryModel::Data::Hero hero;
    Callback<const StoryModel::Data::Hero&> onSelect;
};

/// The bar of the chapter's characters. The selected one says whatever is written next.
class CharacterList : public NodeComponent {
    Q_OBJECT

public:
    using Hero = StoryModel::Data::Hero;

    explicit CharacterList(StoryContainer& story) : story_(story) {}

    /// Builds the bar for the container's chapter, with the narrator selected.
    void Init();
    void AddHero(const Hero& hero);
    /// A character of the story who is not in the bar comes back into it.
    void Select(int heroId);
    void OnUpdateHero(const Hero& hero);
    void OnDeleteHero(int heroId);
    const Hero& SelectedCharecter() const { return selectedCharecter; }

    /// The narrator has no name of its own.
    static QString NameOf(const Hero& hero);

signals:
    void selected();
    void held(int heroId, const fablewick::Sprite& picture);

private:
    void OnSelect(const Hero& hero);
    void Present(const Hero& hero);

    StoryContainer& story_;
    std::map<int, HeroPresenter*> heroPresenterDictionary;
    Hero selectedCharecter;
};

namespace StoryEditor {
/// Takes a character out of the bar only: the chapter keeps it and its messages.
void DeleteHero(ConstuctorController& constructor, int heroId);
} // namespace StoryEditor

} // namespace fablewick::chat
