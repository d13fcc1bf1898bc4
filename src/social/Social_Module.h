#pragma once

#include "core/GameController.h"

namespace fablewick {

struct Social_Data;
struct Social_JsonServerData;

/// The entry to the social features: referral codes, invitations and their rewards.
class Social_Module : public Component {
public:
    explicit Social_Module(GameController& gc) : GC(gc) {}

    void ShowPolicy(bool /*accepted*/, Action callback) { Run(callback); }
    /// The record is the saved state's own, and is changed in place.
    void Init(Social_Data& data, const Social_JsonServerData&, Action callback) {
        data_ = &data;
        GC.IsItSeparateVersion() ? Run(callback) : GC.OpenGDPRWindow(callback);
    }

    bool Enabled() const { return false; }
    /// Null before Init.
    Social_Data* Data() const { return data_; }

    void OnPassChapter(int /*totalChaptersCount*/, Action /*callback*/) {}
    void OnPassStory() {}
    void OnPurchase() {}
    void OnProfileOpen() {}
    void UpdateProfile() {}
    void CloseProfile() {}
    void SetDeviseTo_iPhoneX(float /*offset*/) {}

private:
    GameController& GC;
    Social_Data* data_ = nullptr;
};

} // namespace fablewick
