/*
 * Fills and slides a sheet of action rows, and runs the answer to a confirm-or-cancel dialog. A
 * row's tap passes through a wrapper that DownMenu puts round its action, so the sheet decides
 * whether the tap still counts.
 */
#include "chatstories/widgets/Menus.h"

#include "core/texts/Localiz.h"
#include "core/theme/ThembleItem.h"
#include "core/widgets/AnimHelper.h"
#include "platform/scene/Stage.h"

namespace fablewick::chat {
namespace {

constexpr float fadeTime = 0.1f;

}

void DownMenu::Init(const std::vector<ButtonData>& entries) {
    Node& buttonContainer = view_.Part("Buttons");
    buttonContainer.DestroyChildren();
    for (ButtonData entry : entries) {
        entry.action = [this, action = entry.action] {
            // Rows stay in place while the sheet slides out; this drops a second tap in that time.
            if (!open_)
                return;
            // Close comes first so that the action may open the sheet again: Open then stops the
            // slide-out, whose end would hide the view and destroy the new rows.
            Close();
            Run(action);
        };
        // Counted before the row is added, so the first gets 0 and hides its line.
        const int index = buttonContainer.ChildCount();
        Stage::Current().Open<MenuButton>("ChatMenuButton", buttonContainer)->Init(entry, index);
    }
}

void DownMenu::Open() {
    open_ = true;
    view_.Show();
    StopAllRoutines();
    StartRoutine(AnimHelper::Animate(fadeTime, [this](float progress) { ShowAt(progress); }));
}

void DownMenu::OpenMenu(const std::vector<ButtonData>& entries) {
    Init(entries);
    Open();
}

void DownMenu::Close() {
    if (!std::exchange(open_, false))
        return;
    StopAllRoutines();
    const auto slideOut = [this](float progress) { ShowAt(1 - progress); };
    StartRoutine(AnimHelper::PlanAnimCombination({{slideOut, 0, fadeTime}}, [this] {
        view_.Hide();
        view_.Part("Buttons").DestroyChildren();
    }));
}

void DownMenu::ShowAt(float openness) {
    view_.Part("Background").setOpacity(openness);
    // The pivot's y runs from 1 when closed to 0 when open; an openness of 0.25 gives 0.75.
    view_.Part("Menu").SetPivot({0.5, 1 - openness});
}

void MenuButton::Init(const DownMenu::ButtonData& data, int index) {
    Label& nameText = *Host().Require<Label>("Text");
    nameText.SetText(Localiz::G(data.key));
    nameText.GetComponent<ThembleItem>()->SetSlot(data.isRed ? ThembleItem::Danger : ThembleItem::Text);
    Host().SetName("Button " + nameText.Text());
    Host().Require("Line")->SetActive(index > 0);
    onClick = data.action;
}

void DialogMenu::Open(Action confirm, Action cancel) {
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
    view_.Show();
}

void DialogMenu::OnConfirm() {
    view_.Hide();
    RunOnce(onConfirm);
}

void DialogMenu::OnCancel() {
    view_.Hide();
    RunOnce(onCancel);
}

} // namespace fablewick::chat
