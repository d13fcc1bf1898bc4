/*
 * Redraws the count and its colours at start, after an edit and after text set from code, reading
 * the field afresh each time.
 */
#include "chatstories/widgets/LetterCounter.h"

#include "core/theme/Theme.h"
#include "platform/base/Format.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {

void LetterCounter::Awake() {
    Input().SetCharacterLimit(characterLimit);
    connect(&Input(), &InputField::edited, this, &LetterCounter::Refresh);
    Refresh();
}

void LetterCounter::SetInputText(const QString& text) {
    Input().SetText(text);
    Refresh();
}

void LetterCounter::Refresh() {
    const QColor color = InputText().isEmpty() ? Theme::mist : Theme::gold;
    auto* countText = Host().Require<Label>("Counter");
    // QString counts UTF-16 units, so an emoji outside the basic plane adds 2.
    countText->SetText(Format("{0}/{1}", InputText().size(), characterLimit));
    countText->SetColor(color);
    if (auto* sendImage = Host().Find<Picture>("SendButton/Icon"))
        sendImage->SetColor(color);
}

} // namespace fablewick::chat
