#include "chatstories/reading/comments/ReportView.h"

#include "chatstories/ModuleC.h"
#include "core/texts/Localiz.h"
#include "platform/scene/InputField.h"

namespace fablewick::chat {

void ReportView::OpenScreenshot() {
    module.Gallery.GetImage(Bind(this, [this](const Sprite& picture) {
        auto& screenshot = Part<Picture>("Screenshot");
        screenshot.SetSprite(picture);
        screenshot.SetActive(true);
    }));
}

void ReportView::SendReport() {
    const QString text = Part<InputField>("Input").Text();
    const Sprite screenshot = Part<Picture>("Screenshot").GetSprite();
    if (!screenshot && text.isEmpty())
        return;
    if (!module.Sent(module.Socket.SendStoryReport(storyId, text, screenshot), this))
        return;
    module.Toast.Show(Localiz::G("chat_report_sended"));
    Close();
}

} // namespace fablewick::chat
