#pragma once

namespace fablewick {

/// A speaker's emotion on a line. It picks the plate behind the portrait and the face on it.
enum class EChEmotion { Angry, Happy, Sad, Surprised, Standart };

/// The name that the face's picture bears.
constexpr const char* NameOf(EChEmotion emotion) {
    constexpr const char* names[] = {"Angry", "Happy", "Sad", "Surprised", "Standart"};
    return names[int(emotion)];
}

} // namespace fablewick
