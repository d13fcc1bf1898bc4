/*
 * Reads an emotion from a line's colour and puts the player's name into its text.
 */
#include "story/model/LineText.h"

namespace fablewick {

EChEmotion EmotionOf(const AJColor& color) {
    struct Mark {
        EChEmotion emotion;
        int red, green, blue;
    };
    constexpr Mark marks[] = {
        {EChEmotion::Angry, 255, 0, 0},
        {EChEmotion::Happy, 0, 110, 20},
        {EChEmotion::Sad, 41, 6, 88},
        {EChEmotion::Surprised, 255, 134, 0},
    };
    constexpr int tolerance = 20;

    const auto near = [](float component, int byte) {
        // Each channel may be off by up to 19. A colour of (1.0, 0.5, 0.0) becomes 255, 127, 0 and
        // matches Surprised, 7 away in green. The marks lie far enough apart that no colour fits
        // two, so their order is free.
        return std::abs(int(std::clamp(component, 0.0f, 1.0f) * 255) - byte) < tolerance;
    };
    for (const Mark& mark : marks) {
        if (near(color.r, mark.red) && near(color.g, mark.green) && near(color.b, mark.blue))
            return mark.emotion;
    }
    return EChEmotion::Standart;
}

QString WithPlayerName(QString text, const QString& name) {
    // Through one placeholder, so that a name which holds "pname" is not replaced in turn.
    return text.replace("%pname%", "pname").replace("Pname", "pname").replace("pname", name);
}

} // namespace fablewick
