/*
 * Keeps the bar of characters, with one presenter for each hero id in heroPresenterDictionary. A
 * selection takes one path, whether from a touch or from code: the presenter calls back to the
 * list, which stores a copy of the hero, clears all the rings and emits selected, and then the
 * presenter lights its own ring. The bar reads the story but does not change it, so whoever edits
 * a hero must tell the bar afterwards.
 */
#include "chatstories/authoring/characters/CharacterList.h"

#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/reading/protocol/StoryContainer.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "core/util/Extensions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "platform/scene/ScrollArea.h"
#include "platform/scene/Stage.h"

namespace fablewick::chat {
namespace {

using StoryModel::MainHeroId;
using StoryModel::NarratorId;

constexpr double LongPressSeconds = 0.6;

} // namespace

// A press selects at once and starts the timer for editing; letting go stops it. A touch of 0.3 s
// therefore only selects, and one held for 0.6 s also emits held. The picture is read when the
// timer fires, so one that loaded during the press is included.
void HeroPresenter::Awake() {
    Host().On(Pointer::Down, this, [this](const PointerEvent&) {
        Select();
        if (editable)
            After(LongPressSeconds,
                  [this] { emit held(hero.id, Host().Require<Picture>("Image")->GetSprite()); });
    });
    Host().On(Pointer::Up, this, [this](const PointerEvent&) { StopAllRoutines(); });
}

// Also called for a presenter already in the bar, to renew its name and picture.
void HeroPresenter::Setup(const StoryModel::Data::Hero& shown,
                          Callback<const StoryModel::Data::Hero&> select) {
    hero = shown;
    onSelect = std::move(select);
    Host().SetAccessibleName(CharacterList::NameOf(hero));
    Host().Require<Label>("Name")->SetText(CharacterList::NameOf(hero));
    story_.LoadHeroImage(hero.id, hero.imageName, {this, [this](const Sprite& picture) {
                                                       Host().Require<Picture>("Image")->SetSprite(picture);
                                                   }});
}

// The order matters: the callback makes the list unselect all presenters, this one included, so
// the ring must be lit after it.
void HeroPresenter::Select() {
    Run(onSelect, hero);
    ShowSelected(true);
}

void HeroPresenter::ShowSelected(bool selected) {
    Host().Require("SelectedRing")->SetActive(selected);
    Host().Require<Label>("Name")->SetColor(selected ? QColor(Qt::black) : Theme::mist);
}

QString CharacterList::NameOf(const Hero& hero) {
    return hero.id == NarratorId ? Localiz::G("chat_narrator") : hero.name;
}

void CharacterList::Init() {
    // The map is emptied before the nodes are destroyed, so that Present below makes new
    // presenters and does not find the old ones.
    for (const auto& [id, presenter] : std::exchange(heroPresenterDictionary, {}))
        presenter->Host().Destroy();
    // The button is shown first, and Present hides it again if the chapter has the main character.
    Host().Require("AddMainButton")->SetActive(true);
    Present({NarratorId, "", ""});
    for (const int id : story_.ChapterData().heroesIds) {
        if (const Hero* hero = story_.GetHero(id))
            AddHero(*hero);
    }
    // AddHero selects each character it adds, so the narrator has to be selected again at the end.
    Select(NarratorId);
}

// The narrator and a main character who has no name yet are not added this way.
void CharacterList::AddHero(const Hero& hero) {
    OwnDebug::LogFormat("AddHero: {0}", hero.id);
    if (hero.id <= NarratorId || (hero.id == MainHeroId && hero.name.isEmpty()))
        return;
    Present(hero);
    Select(hero.id);
}

void CharacterList::Present(const Hero& hero) {
    // A reference to the map's slot: a new id gives a null entry, which is filled in below. A
    // known id keeps its presenter and its place in the row.
    HeroPresenter*& presenter = heroPresenterDictionary[hero.id];
    if (!presenter) {
        Node& container = *Host().Require("Content");
        presenter =
            Stage::Current().Open<HeroPresenter>("ChatHero", container, story_, hero.id != NarratorId);
        // For the others the place is counted with the newcomer included. If it makes five
        // children, it goes to index 3 and the button stays last at index 4.
        presenter->Host().SetName("Hero" + QString::number(hero.id));
        // The narrator, the main character, the others as they came, and last the button for one more.
        presenter->Host().SetSiblingIndex(hero.id <= MainHeroId ? hero.id : container.ChildCount() - 2);
        connect(presenter, &HeroPresenter::held, this, &CharacterList::held);
    }
    if (hero.id == MainHeroId)
        Host().Require("AddMainButton")->SetActive(false);
    presenter->Setup(hero, [this](const Hero& touched) { OnSelect(touched); });
}

void CharacterList::Select(int heroId) {
    if (!heroPresenterDictionary.contains(heroId)) {
        // Even one whom the story does not know: editing a message must not give it to someone else.
        const Hero* hero = story_.GetHero(heroId);
        Present(hero ? *hero : Hero{heroId, "", ""});
    }
    HeroPresenter& presenter = *heroPresenterDictionary[heroId];
    presenter.Select();
    // The layout is worked out before the row scrolls, since a presenter just made has not been
    // given its place.
    Extensions::CalculateLayoutInput(*Host().Require("Content"));
    Host().Require<ScrollArea>("Row")->Reveal(presenter.Host());
}

void CharacterList::OnSelect(const Hero& hero) {
    OwnDebug::LogFormat("On select: {0}", hero.id);
    // The copy must be stored before the signal, because listeners read it through
    // SelectedCharecter().
    selectedCharecter = hero;
    for (const auto& [id, presenter] : heroPresenterDictionary)
        presenter->Unselect();
    emit selected();
}

void CharacterList::OnUpdateHero(const Hero& hero) {
    OwnDebug::LogFormat("OnUpdateHero {0}", hero.id);
    for (const auto& [id, presenter] : heroPresenterDictionary) {
        if (id > MainHeroId)
            OwnDebug::LogFormat("Key {0} value {1}", id, presenter->Host().Name());
    }
    // Present renews the presenter, and Select then renews the stored copy of the hero, which
    // would otherwise keep the old name.
    Present(hero);
    Select(hero.id);
}

void CharacterList::OnDeleteHero(int heroId) {
    OwnDebug::Log("OnDeleteHero hero");
    // The entry leaves the map before its node is destroyed. An id that is not in the bar gives an
    // empty handle, and nothing is destroyed.
    if (const auto entry = heroPresenterDictionary.extract(heroId))
        entry.mapped()->Host().Destroy();
    if (heroId == MainHeroId)
        Host().Require("AddMainButton")->SetActive(true);
    // The selection goes to the narrator, so that new messages are not given to the character who
    // has just left.
    Select(NarratorId);
}

void StoryEditor::DeleteHero(ConstuctorController& constructor, int heroId) {
    constructor.CharacterList().OnDeleteHero(heroId);
    constructor.RebuildCanvas();
}

} // namespace fablewick::chat
