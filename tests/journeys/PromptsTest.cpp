#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

class Prompts : public PhoneJourney {
protected:
    UserStats& Stats() const { return GC().DataC->Data.Stats; }
};
ON_EVERY_PHONE(Prompts);

TEST_P(Prompts, AreAskedWhenDueAndRewardOnce) {
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        catalogue.AB_AskRateWindowChapterN = 0;
        catalogue.socialData = {};
    });
    LaunchAsReturningPlayer(
        [](SaveLoadData& state) {
            state.VIPSubscriptionState = true;
            state.Stats.UserHasReadVIPChanges = false;
        },
        {"--platform=ios"});
    Tap("VIPChangesWindow/AcceptButton");
    EXPECT_TRUE(SavedState().Stats.UserHasReadVIPChanges);

    const auto endChapter = [this](int chapters) {
        Stats().ChaptersFromAskRate = Stats().ChaptersFromAskSocial = chapters;
        GC().AskAboutRateTrigger();
        GC().AskAboutSocialTrigger();
    };
    endChapter(2);
    EXPECT_FALSE(Stats().PlayerWasShownSocial);
    endChapter(4);
    EXPECT_FALSE(IsShown("AskWindow"));
    Tap("NoticesCanvas/FBButton");
    Tap("InformationWindow/CloseButton");
    GC().GiveRewardForSocialNetworks();
    EXPECT_EQ(SavedState().Currencies.Diamonds, 40);

    endChapter(5);
    Screenshot("rate-ios");
    Tap("AskWindow/CancelButton");
    endChapter(6);
    EXPECT_FALSE(IsShown("AskWindow") || IsShown("NoticesCanvas/FBButton"));

    GC().AskAboutPushTrigger(AskAboutPushTypeE::RestoringDiamonds);
    Screenshot("ask-notifications");
    Tap("AskiOSNotificationsWindow/ConfirmButton");
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("SocialNetworkResult"));
    EXPECT_EQ(SavedState().Currencies.Diamonds, 50);
    GC().AskAboutPushTrigger(AskAboutPushTypeE::NewBooks);
    EXPECT_FALSE(IsShown("AskiOSNotificationsWindow"));

    GC().ChooseGenderHandler("female");
    Screenshot("gender-explanation");
    EXPECT_EQ(SavedState().Stats.PlayerGender, "female");
}

} // namespace
} // namespace fablewick
