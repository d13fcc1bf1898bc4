/*
 * Sends a report built from what the form's parts hold at that moment. A picture chosen from the
 * gallery is kept in the Screenshot part itself, and SendReport reads it back from there.
 */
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
    // Either a text or a picture is enough; with neither, nothing is sent and the form stays open.
    if (!screenshot && text.isEmpty())
        return;
    // The form stays with what the player wrote until the server has taken it.
    const auto sent = [this] {
        module.Loading.Hide(this);
        module.Toast.Show(Localiz::G("chat_report_sended"));
        Close();
    };
    // Shown before the request starts, and hidden by `sent` on success.
    module.Loading.Show(this);
    module.Socket.SendStoryReport(storyId, text, screenshot,
                                  {this, sent, module.Failure(this), module.Refused(this)});
}

} // namespace fablewick::chat
