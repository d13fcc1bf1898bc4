#pragma once

namespace fablewick::chat {

/// The limits on what authors write. Lengths are in 16-bit text units.
struct ChapterSettingsGO {
    int StoryNameLimit = 40;
    int MaxReplicasCountLimit = 200;
    int MaxCharInReplicaLimit = 300;
    int DescriptionCharLimit = 40;
    int HeroNameLimit = 30;

    // No check reads these.
    int MinReplicasCountLimit = 5;
    int MinCharInChaapter = 1000;
    int NameCharLimit = 40;
    int AuthorDescriptionCharLimit = 300;
};

} // namespace fablewick::chat
