/*
 * Reads one clip per name into a list and plays a sound by using its enum value as the index,
 * stopping at nothing but a value beyond the list.
 */
#include "core/sound/SoundController.h"

#include "platform/storage/Files.h"

namespace fablewick {
namespace {

/// In the order of GameSoundE. The packer synthesises them.
constexpr const char* ClipNames[] = {
    "close",     "click",  "open_settings", "open_shop",      "launch_story", "open_book", "buy_small",
    "buy_large", "phrase", "choice",        "choice_premium", "choice_timed", "coin",      "calendar_reward",
};

} // namespace

void SoundController::Init() {
    Instance = this;
    Clips.clear();
    // An unreadable file still gets an entry, with empty data, so that the sounds after it keep
    // their index.
    for (const QString name : ClipNames)
        Clips.push_back({name, ReadFile(ShippedFile("sounds/" + name + ".wav")).ValueOr({})});
}

void SoundController::PlaySound(GameSoundE sound) {
    if (std::size_t(sound) >= Clips.size())
        return;
    AudiosS.SetClip(Clips[std::size_t(sound)]);
    AudiosS.Play();
}

void SoundC::Play(GameSoundE sound) {
    if (SoundController::Instance)
        SoundController::Instance->PlaySound(sound);
}

} // namespace fablewick
