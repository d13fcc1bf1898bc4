/*
 * Shows a single reward with its amounts, title and up to three lines of text, chosen by the
 * reward's type from a table. Whether a row has a women's form decides the layout: such rows are
 * about a friend and show a photo, the others show a gift. Init keeps its own copy of the reward,
 * which Take hands to the module before it tells the opener and closes.
 */
#include "social/windows/Social_RewardUI.h"

#include "core/texts/Localiz.h"
#include "core/util/ImageDownloader.h"
#include "platform/scene/Picture.h"
#include "social/Social_Module.h"
#include "social/protocol/Social_ServerAPI.h"

namespace fablewick {
namespace {

constexpr auto UsualTitle = "social_reward_ui_compensation_reward_title";

struct Wording {
    const char* type;
    /// With a women's form, the first text is about a friend: it takes the name, and the photo shows.
    const char* firstForWomen;
    // They fill MainTextPart1 to MainTextPart3 in order. Entries left out of a row are null, and a
    // null hides its part: for FriendBought the second part is hidden while the first and third
    // show.
    std::array<const char*, 3> texts;
    const char* title = UsualTitle;
};

// The keys of the last two rows are crossed over, as the table of texts has them.
constexpr Wording Wordings[] = {
    {RewardType::FriendJoined,
     "social_reward_ui_reg1_w",
     {"social_reward_ui_reg1_m", "social_reward_ui_text2", "social_reward_ui_text3"}},
    {RewardType::FriendFinishedStory,
     "social_reward_ui_story_pass_w",
     {"social_reward_ui_story_pass_m", "social_reward_ui_text2", "social_reward_ui_text4"}},
    {RewardType::FriendBought,
     "social_reward_ui_first_buy_w",
     {"social_reward_ui_first_buy_m", nullptr, "social_reward_ui_text4"}},
    {RewardType::OwnStory, nullptr, {"social_reward_ui_text5", "social_reward_ui_text6"}},
    {RewardType::OwnCode,
     nullptr,
     {"social_reward_ui_text7", "social_reward_ui_text6", "social_reward_ui_text8"}},
    {RewardType::Competition,
     nullptr,
     {"social_reward_ui_compensation_text", "social_reward_ui_compensation_text_1"}},
    {RewardType::Compensation,
     nullptr,
     {"social_reward_ui_competition_reward_text", "social_reward_ui_competition_reward_text_2"},
     "social_reward_ui_compensation_title"},
};
// Stands in for a type that has no row, so that such a reward still gets the usual title and one
// line and can be taken.
constexpr Wording AnyOther{"", nullptr, {"social_reward_ui_text6"}};

// Needs a wording with a women's form, which Init checks before the call. If the photo or the
// whole name is missing, the friend is named by id and the men's form is used whatever the gender.
// One of the two names is enough.
QString AboutFriend(const Wording& wording, const Social_ReferralsData& referral) {
    const QString name = (referral.first_name + u' ' + referral.last_name).trimmed();
    if (referral.photo.isEmpty() || name.isEmpty())
        return Localiz::G(wording.texts[0], {Localiz::G("profile_player", {referral.id})});
    return Localiz::G(referral.gender == "female" ? wording.firstForWomen : wording.texts[0], {name});
}

} // namespace

void Social_RewardUI::Init(const ReciveRewardData& data, Action callback) {
    rewardData = data;
    onTake = std::move(callback);
    ShowAmounts("Reward", data.data);

    // The types are compared in table order and the first match wins, so each type should have one
    // row.
    const auto known =
        std::ranges::find_if(Wordings, [&](const Wording& w) { return data.rewardType == w.type; });
    const Wording& wording = known != std::end(Wordings) ? *known : AnyOther;
    SetText("Title", Localiz::G(wording.title));
    for (std::size_t i = 0; i < wording.texts.size(); ++i) {
        const QString part = "MainTextPart" + QString::number(i + 1);
        Part(part).SetActive(wording.texts[i] != nullptr);
        if (wording.texts[i])
            SetText(part, i == 0 && wording.firstForWomen ? AboutFriend(wording, data.referralData)
                                                          : Localiz::G(wording.texts[i]));
    }
    Show({"Friend"}, wording.firstForWomen != nullptr);
    Show({"Gift"}, wording.firstForWomen == nullptr);
    ImageDownloader::Instanse->Load(Part<Picture>("Friend/Photo"), data.referralData.photo);
}

// The order matters: the reward is handed over first, the callback then lets the controller move
// on to the next one, and Close comes last because it destroys the host.
void Social_RewardUI::Take() {
    module_.TakeReward(rewardData);
    RunOnce(onTake);
    Close();
}

} // namespace fablewick
