#pragma once

#include "chatstories/authoring/model/ChapterSettingsGO.h"
#include "chatstories/reading/model/StoryModel.h"
#include "platform/base/Result.h"

namespace fablewick::chat {

/// The rules of writing a chapter. It changes the records that it is given and keeps nothing of its own.
/// A refused edit changes nothing, and its message is the localisation key that says why.
class ChapterEditor {
public:
    using Hero = StoryModel::Data::Hero;
    using Replica = StoryModel::ChapterData::Replica;

    static constexpr auto TooManyMessages = "chat_replicas_limit_exceeded";

    ChapterEditor(StoryModel::Data& story, StoryModel::ChapterData& chapter, const ChapterSettingsGO& limits,
                  const std::vector<StoryModel::BadWord>& badWords)
        : story_(story), chapter_(chapter), limits_(limits), badWords_(badWords) {}

    // Each way of writing has checks of its own. A message keeps its inner line breaks, but not the white
    // space around it, which a keyboard's return key leaves behind and which would show as an empty line.

    /// From the bottom input, to the end.
    Status AddText(int author, const QString& written);
    /// From the text editor, to the end.
    Status AppendText(int author, const QString& written);
    Status InsertText(int index, int author, const QString& written);
    Status ChangeText(int index, int author, const QString& written);
    /// Gives the name under which the picture is to be kept. Only saving counts pictures against the limit.
    QString InsertImage(int index, int author);
    void Remove(int index);
    Status CheckSize() const;

    Status CheckHero(const QString& name, bool hasPicture) const;
    Hero CreateHero(bool isMain, const QString& name);
    /// Gives the character a picture's name too, if it had none.
    Hero UpdateHero(int heroId, const QString& name);
    /// Gives the ids of the messages that went with it. The story keeps the character for its other chapters.
    std::vector<int> DeleteHero(int heroId);
    void EnsureNarrator();

    /// What turns a published chapter into the edited one, in the order of the messages' ids.
    static std::vector<StoryModel::Changes> ChangeList(const StoryModel::ChapterData& stored,
                                                       const StoryModel::ChapterData& edited);
    /// A change list names no places: a new message goes after the kept ones, in the order of the ids. So
    /// from the first message that would land elsewhere on, each takes a new id and goes out as new.
    static void KeepPlacesInChangeList(const StoryModel::ChapterData& stored,
                                       StoryModel::ChapterData& edited);

private:
    int Count() const { return int(chapter_.replicas.size()); }
    bool IsFull() const { return Count() >= limits_.MaxReplicasCountLimit; }
    void Insert(int index, Replica replica);
    Hero& HeroWithId(int heroId);
    void ListInChapter(int heroId);

    StoryModel::Data& story_;
    StoryModel::ChapterData& chapter_;
    const ChapterSettingsGO& limits_;
    const std::vector<StoryModel::BadWord>& badWords_;
};

} // namespace fablewick::chat
