/*
 * Runs the first windows a new player meets: agreement to the policy, then the entry of a friend's
 * code. The code window waits for registration, sends the code, and shows either an error or the
 * rewards. Its text field also steers Continue, which closes only when the field is empty.
 */
#include "social/windows/Welcome.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "platform/Platform.h"
#include "platform/scene/InputField.h"
#include "social/Social_Module.h"
#include "social/protocol/Social_ServerAPI.h"

namespace fablewick {

void Social_WelcomeUI_Policy::Continue() {
    RunOnce(policyAcceptCallback);
    Close();
}

void Social_WelcomeUI_Policy::Quit() {
    OwnDebug::Log("quit", OwnDebug::Social);
    module_.GC.platform.device.Quit();
}

void Social_WelcomeUI_Code::Init(Action onClose) {
    callback = std::move(onClose);
    UpperCaseCode();
    // An id of -1 means the player is not registered yet, so the entry appears when the
    // registration callback runs.
    if (Data().userData.id != -1)
        ShowCodeEntry();
    else
        module_.ServerApi().SetRegestrationCallback(this, [this] { ShowCodeEntry(); });
}

void Social_WelcomeUI_Code::ShowCodeEntry() {
    Hide({"Registering"});
    Show({"CodeEntry", "Info"});
}

void Social_WelcomeUI_Code::Submit() {
    Hide({"Info"});
    const QString code = Part<InputField>("CodeInput").Text().trimmed();
    if (code.isEmpty())
        return OnError("profile_empty_code");
    Hide({"Error"});
    Show({"Sending"});
    module_.ServerApi().SendRefferralEnter(
        this, code, [this](const QString& key) { OnError(key); },
        [this](const Inviter& inviter) { OnSuccess(inviter); });
}

void Social_WelcomeUI_Code::OnError(const QString& messageKey) {
    Hide({"Sending"});
    SetText("Error", Localiz::G(messageKey));
    Show({"Error"});
}

void Social_WelcomeUI_Code::OnSuccess(const Inviter& inviter) {
    Hide({"CodeEntry", "Sending", "Error"});
    Show({"Success"});
    ShowAmounts("Reward", Data().rewardData.registrationBonus);
    ShowAmounts("NextReward", Data().rewardData.storyPassBonus);
    ShowInviter(inviter);
    // With the field emptied, the next Continue closes the window instead of sending the code
    // again.
    Part<InputField>("CodeInput").SetText("");
}

void Social_WelcomeUI_Code::Continue() {
    if (auto& inputField = Part<InputField>("CodeInput"); !inputField.Text().isEmpty()) {
        Submit();
        // Submit has already taken its copy of the text. Clearing the field lets a second Continue
        // leave, even after an error: two spaces give the empty-code error once, then the window
        // closes.
        inputField.SetText("");
        return;
    }
    RunOnce(callback);
    Close();
}

} // namespace fablewick
