/*
 * Edits the replicas and heroes of one chapter, and works out the list of changes between a stored
 * and an edited chapter. Texts are trimmed and checked before anything is written, so a returned
 * Error leaves the chapter untouched. Insert gives each replica its id from a counter that only
 * rises, and the change list relies on those ids to match replicas. KeepPlacesInChangeList has to
 * run before ChangeList for the order to survive.
 */
#include "chatstories/authoring/model/ChapterEditor.h"

#include "chatstories/authoring/model/Censor.h"

#include <map>

namespace fablewick::chat {

using StoryModel::ChapterData;

// Checks the words here and leaves empty text and a full chapter to InsertText. The length is not
// checked.
Status ChapterEditor::AddText(int author, const QString& written) {
    const QString text = written.trimmed();
    if (Censor::HaveBadWords(text, badWords_))
        return Error{"chat_bad_words"};
    return InsertText(Count(), author, text);
}

// Checks words and length only: an empty text or a full chapter does not stop it, unlike in
// InsertText.
Status ChapterEditor::AppendText(int author, const QString& written) {
    const QString text = written.trimmed();
    if (Censor::HaveBadWords(text, badWords_))
        return Error{"chat_bad_words"};
    if (text.size() > limits_.MaxCharInReplicaLimit)
        return Error{"chat_excess_of_limit"};
    Insert(Count(), {0, author, "text", text, ""});
    return {};
}

// The index may run from 0 to Count(), the latter meaning the end. Words and length are the
// caller's to check.
Status ChapterEditor::InsertText(int index, int author, const QString& written) {
    const QString text = written.trimmed();
    if (text.isEmpty())
        return Error{"chat_empty_replica"};
    if (IsFull())
        return Error{TooManyMessages};
    Insert(index, {0, author, "text", text, ""});
    return {};
}

Status ChapterEditor::ChangeText(int index, int author, const QString& written) {
    const QString text = written.trimmed();
    if (Censor::HaveBadWords(text, badWords_))
        return Error{"chat_bad_words"};
    if (text.isEmpty())
        return Error{"chat_empty_replica"};
    if (text.size() > limits_.MaxCharInReplicaLimit)
        return Error{"chat_excess_of_limit"};
    // The index must be that of an existing replica. Its id stays, so ChangeList reports it as
    // "changes" and not as "new".
    chapter_.replicas[index].author = author;
    chapter_.replicas[index].text = text;
    return {};
}

QString ChapterEditor::InsertImage(int index, int author) {
    // With the counter at 3 the name is "image_3" and the counter moves to 4, so removing an image
    // does not free its name.
    QString name = "image_" + QString::number(chapter_.nextImagesNumber++);
    Insert(index, {0, author, "image", "", name});
    return name;
}

void ChapterEditor::Insert(int index, Replica replica) {
    // Replaces the 0 that callers pass as id. Ids of removed replicas are not handed out again.
    replica.id = chapter_.nextReplicaId++;
    chapter_.replicas.insert(chapter_.replicas.begin() + index, std::move(replica));
}

void ChapterEditor::Remove(int index) {
    chapter_.replicas.erase(chapter_.replicas.begin() + index);
}

Status ChapterEditor::CheckSize() const {
    // A chapter exactly at the limit still passes.
    if (Count() > limits_.MaxReplicasCountLimit)
        return Error{TooManyMessages};
    return {};
}

Status ChapterEditor::CheckHero(const QString& name, bool hasPicture) const {
    if (name.isEmpty() || name.size() > limits_.HeroNameLimit)
        return Error{"chat_select_name"};
    if (Censor::HaveBadWords(name, badWords_))
        return Error{"chat_bad_words_in_name"};
    if (!hasPicture)
        return Error{"chat_select_image"};
    return {};
}

ChapterEditor::Hero ChapterEditor::CreateHero(bool isMain, const QString& name) {
    // Starting from the main hero's id keeps every other new id above it. If the highest id in the
    // story is 5, the new hero gets 6.
    int highest = StoryModel::MainHeroId;
    for (const Hero& hero : story_.heroes)
        highest = std::max(highest, hero.id);
    const int id = isMain ? StoryModel::MainHeroId : highest + 1;
    // Clearing the name makes UpdateHero assign "hero_<id>" afresh, even where a main hero already
    // existed.
    HeroWithId(id).imageName.clear();
    ListInChapter(id);
    return UpdateHero(id, name);
}

ChapterEditor::Hero ChapterEditor::UpdateHero(int heroId, const QString& name) {
    Hero& hero = HeroWithId(heroId);
    hero.name = name;
    if (hero.imageName.isEmpty())
        hero.imageName = "hero_" + QString::number(heroId);
    return hero;
}

// Takes the hero and their replicas out of this chapter only; the story's own list keeps the hero.
// The ids are gathered before the erasure and returned.
std::vector<int> ChapterEditor::DeleteHero(int heroId) {
    std::vector<int> removed;
    for (const Replica& replica : chapter_.replicas) {
        if (replica.author == heroId)
            removed.push_back(replica.id);
    }
    std::erase_if(chapter_.replicas, [&](const Replica& replica) { return replica.author == heroId; });
    std::erase(chapter_.heroesIds, heroId);
    return removed;
}

void ChapterEditor::EnsureNarrator() {
    HeroWithId(StoryModel::NarratorId);
    ListInChapter(StoryModel::NarratorId);
}

// Adds a blank hero when the id is unknown. That can move the whole vector, so a reference from an
// earlier call must not be used after it.
ChapterEditor::Hero& ChapterEditor::HeroWithId(int heroId) {
    const auto found = std::ranges::find(story_.heroes, heroId, &Hero::id);
    return found != story_.heroes.end() ? *found : story_.heroes.emplace_back(Hero{heroId, "", ""});
}

void ChapterEditor::ListInChapter(int heroId) {
    if (std::ranges::count(chapter_.heroesIds, heroId) == 0)
        chapter_.heroesIds.push_back(heroId);
}

// Each stored replica starts as "delete" and is overwritten if the edited chapter still has its
// id. Stored 1, 2, 3 against edited 2, 3, 4 gives delete 1, changes 2 and 3, new 4. Kept replicas
// are listed even when unaltered, and the map puts the result in order of id, not of place.
std::vector<StoryModel::Changes> ChapterEditor::ChangeList(const ChapterData& stored,
                                                           const ChapterData& edited) {
    std::map<int, StoryModel::Changes> byId;
    for (const Replica& replica : stored.replicas)
        byId[replica.id] = {"delete", replica};
    for (const Replica& replica : edited.replicas) {
        const char* action = byId.contains(replica.id) ? "changes" : "new";
        byId[replica.id] = {action, replica};
    }
    std::vector<StoryModel::Changes> changes;
    for (const auto& [id, change] : byId) {
        // An id at or above the edited chapter's counter is left out, so the counter must be ahead
        // of every id in use.
        if (id >= 0 && id < edited.nextReplicaId)
            changes.push_back(change);
    }
    return changes;
}

// A change list carries no positions, so order must follow from the ids: kept replicas in stored
// order, then new ones with rising ids. From the first replica that breaks this, all get fresh
// ids. Stored 1, 2, 3 and edited 1, 4, 2, 3 with the counter at 5 become 1, 4, 5, 6, which
// ChangeList reports as 2 and 3 deleted and 4, 5 and 6 new.
void ChapterEditor::KeepPlacesInChangeList(const ChapterData& stored, ChapterData& edited) {
    std::ptrdiff_t lastKept = -1;
    int lastNew = -1;
    auto replica = edited.replicas.begin();
    for (; replica != edited.replicas.end(); ++replica) {
        const std::ptrdiff_t place =
            std::ranges::find(stored.replicas, replica->id, &Replica::id) - stored.replicas.begin();
        const bool isNew = place == std::ptrdiff_t(stored.replicas.size());
        // A new replica must have a higher id than the last new one. A kept one may neither follow
        // a new one nor stand before the last kept one's stored place.
        if (isNew ? replica->id <= lastNew : lastNew >= 0 || place < lastKept)
            break;
        if (isNew)
            lastNew = replica->id;
        else
            lastKept = place;
    }
    for (; replica != edited.replicas.end(); ++replica)
        replica->id = edited.nextReplicaId++;
}

} // namespace fablewick::chat
