/*
 * Plays invitations, the community offer, sign-in and rewards against the journey's own server,
 * and against a scripted peer where a server has to misbehave. Host and guest are two data folders
 * launched in turn, with the host's code carried from one to the other. A reward goes from offer
 * to claim to grant, and the diamonds are paid on the grant. The tests compare the wallet with the
 * saved claims to see that each reward is paid once, through lost connections, restarts and copied
 * folders.
 */
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "platform/loop/FrameLoop.h"
#include "platform/media/Pictures.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "social/Social_Module.h"
#include "social/protocol/Social_ServerAPI.h"
#include "social/signin/NetworkClients.h"
#include "social/signin/Social_API.h"
#include "social/windows/SocialWindow.h"
#include "social/windows/Social_ProfileUI.h"
#include "social/windows/Social_UIController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/ScriptedWeb.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

using Balances = std::pair<int, int>;

class SocialScreens : public PhoneJourney {
protected:
    Balances Wallet() const { return {GC().DataC->Diamonds, GC().DataC->Keys}; }
    // Gives the difference to a balance noted earlier, so a check does not depend on what the
    // player started with: 40 diamonds and 7 keys after 30 and 5 give 10 and 2.
    Balances Gained(Balances before) const {
        return {Wallet().first - before.first, Wallet().second - before.second};
    }
    // Hands out the running game's own record, not a copy, so a test can change a flag through it.
    // The id is -1 until the server has registered the player.
    Social_UserData& User() const { return GC().DataC->Data.Social_Data.userData; }

    void StartRegistered() {
        LaunchAsReturningPlayer();
        WaitUntil("the player is registered", [this] { return User().id != -1; });
    }

    bool IsWhollyOnScreen(const QString& path) {
        return QRectF(QPointF(), phone.screen).contains(OnScreen(path));
    }
    /// Shown whole, not ending in an ellipsis.
    bool IsWhole(const QString& path) { return Get<Label>(path).Lines().join(' ') == Text(path); }
};
ON_EVERY_PHONE(SocialScreens);

TEST_P(SocialScreens, ANewPlayerAgreesEntersAFriendsCodeAndIsPaidOnce) {
    dataFolder = "host";
    StartRegistered();
    const QString code = User().referralCode;
    GC().Social_ModuleC->OnPassChapter(4, {});
    EXPECT_FALSE(IsShown("SocialInviteWindow")) << "seen before";
    // The same call as before now opens the window, which shows that this flag alone held it back.
    User().playerHasSeenInviteWindow = false;
    GC().Social_ModuleC->OnPassChapter(4, {});
    Screenshot("social-invite");
    EXPECT_EQ(Text("SocialInviteWindow/Code"), code);
    ExpectNobodysSex("SocialInviteWindow/Reward1/Text");
    Tap("ShareButton");
    Screenshot("social-share-sheet");
    // Each store's address starts a line of its own, rather than breaking after "https://".
    const QStringList shared = Get<Label>("ShareSheet/SharedText").Lines();
    // The pattern allows signs or spaces between the system's name and the colon, so the French
    // way of writing "iOS :" counts too. Exactly two lines have to begin like this, one for each
    // store.
    EXPECT_EQ(shared.filter(QRegularExpression("^(Android|iOS)\\W*: https://")).size(), 2)
        << shared.join(" / ").toStdString();
    Tap("ShareSheet/SendButton");
    EXPECT_THAT(platform().device.Clipboard(), HasText(code));
    Tap("SocialInviteInfoWindow/ContinueButton");
    // The host signs in so that the server has a name to show: the guest sees it next to the
    // accepted code.
    Tap("AccountTypeButton");
    Tap("GroupOffer/Button");
    Tap("FirstProfile");
    WaitUntil("the host is signed in", [this] { return User().authorized; });
    PressBack();

    dataFolder = "guest";
    Launch();
    Screenshot("social-policy");
    Tap("SocialPolicyWindow/QuitButton");
    // The journey only notes the wish to quit and the game runs on, so the same window can still
    // be accepted.
    EXPECT_TRUE(quitRequested);
    Tap("SocialPolicyWindow/ContinueButton");
    WaitFor("CodeInput");
    Screenshot("social-code");
    ExpectNobodysSex("SocialCodeWindow/CodeTitle");
    const Balances before = Wallet();
    // Here User() is already the guest, so this is the guest's own code, which has to be refused.
    // The host's code is kept in the variable code.
    Type("CodeInput", User().referralCode + '\n');
    EXPECT_EQ(Text("SocialCodeWindow/Error"), Localiz::G("social_error_own_code"));
    // The field puts the letters back into capitals, so a code typed in small letters is as good
    // as the original.
    Type("CodeInput", code.toLower());
    EXPECT_EQ(Text("CodeInput"), code);
    Tap("SocialCodeWindow/ContinueButton");
    WaitFor("SocialCodeWindow/Success");
    Screenshot("social-code-accepted");
    // Taller than the room below the launch screen's title, it shrinks a little rather than cover the
    // tagline.
    EXPECT_GT(OnScreen("SocialCodeWindow/Window").top(), OnScreen("Tagline").bottom());
    EXPECT_EQ(Text("SocialCodeWindow/Inviter/Name"), "Ada Testwood");
    // The text's key depends on the inviter: it ends in _w for Ada, and in _m for Ben further
    // down.
    EXPECT_EQ(Text("SocialCodeWindow/Inviter/Title"), Localiz::G("social_weclome_ui_invite_w"));
    ExpectNobodysSex("SocialCodeWindow/Inviter/Title");
    EXPECT_EQ(Gained(before), Balances(10, 2));
    EXPECT_TRUE(SavedState().Social_Data.userData.referralRegistered);
    Tap("SocialCodeWindow/ContinueButton");
    WaitFor("ChooseFirstStoryWindow");
    // The token identifies the player to the server, so it must not turn up in the log.
    EXPECT_FALSE(LogCapture::Contains(User().token));
    GC().Social_ModuleC->API().Auth([](const auto&) {});
    Tap("SecondProfile");
    WaitUntil("the guest is signed in", [this] { return User().authorized; });

    dataFolder = "host";
    Launch();
    WaitForStartUp();
    WaitFor("SocialRewardWindow");
    EXPECT_EQ(Text("SocialRewardWindow/MainTextPart1"),
              Localiz::G("social_reward_ui_reg1_m", {"Ben Sampleton"}));
    Screenshot("social-reward");
    ExpectNobodysSex("SocialRewardWindow/MainTextPart3");
    Tap("TakeButton");
    Tap("AccountTypeButton");
    WaitFor("SocialTableRow");
    Screenshot("social-profile");
    // The friend has neither finished a story nor bought: both columns say "not yet".
    EXPECT_TRUE(IsShown("SocialTableRow/StoryPending"));
    EXPECT_TRUE(IsShown("SocialTableRow/PayPending"));
    EXPECT_FALSE(IsShown("SocialTableRow/StoryCheck"));
    PressBack();

    // No flow opens these two yet; they must still stand on their own.
    GC().Social_ModuleC->UIController().ShowWelcomUI([] {});
    WaitFor("SocialCodeWindow/PolicyButton");
    Screenshot("social-welcome");
    Tap("SocialCodeWindow/PolicyButton");
    EXPECT_EQ(openedAddresses.size(), 1);
    Tap("SocialCodeWindow/ContinueButton");
    Social_ProfileReward::Open(*GC().Social_ModuleC, {"Ben Sampleton", "", 2});
    EXPECT_EQ(Text("SocialProfileRewardWindow/Inviter/Title"), Localiz::G("social_weclome_ui_invite_m"));
    Screenshot("social-profile-reward");
    EXPECT_TRUE(IsWhole("SocialProfileRewardWindow/Inviter/Name"))
        << Text("SocialProfileRewardWindow/Inviter/Name").toStdString();
    ExpectNobodysSex("SocialProfileRewardWindow/Inviter/Name");
    ExpectNobodysSex("SocialProfileRewardWindow/Inviter/Title");
    Tap("SocialProfileRewardWindow/TakeButton");
    EXPECT_FALSE(IsShown("SocialProfileRewardWindow"));
}

TEST_P(SocialScreens, TheCommunityPaysOnceAndOnlyAMember) {
    StartRegistered();
    const Balances before = Wallet();
    GC().Social_ModuleC->OnPassChapter(3, {});
    Screenshot("social-group");
    Tap("JoinButton");
    Tap("SignInSheet/CancelButton");
    // That no window comes can only be checked after giving one the time to appear.
    Wait(0.2);
    EXPECT_FALSE(IsShown("InformationWindow")) << "the player who cancelled knows why";
    Tap("JoinButton");
    Tap("SignInSheet/FailButton");
    WaitFor("InformationWindow");
    Screenshot("social-sign-in-failed");
    DismissMessage(Localiz::G("social_signin_failed"));
    EXPECT_FALSE(User().authorized);
    Tap("JoinButton");
    Screenshot("social-sign-in");
    // The sheet lists its accounts as a network's own does: initials and address, no stock figure.
    EXPECT_EQ(Text("SignInSheet/FirstProfile/Initials"), "AT");
    EXPECT_EQ(Text("SignInSheet/SecondProfile/Address"), "ben@fablewick.example");
    Tap("FirstProfile");
    WaitFor("JoinButton");
    // Signing in is not enough: an account that has not joined the community gets this text and
    // the join button again, and no reward.
    EXPECT_EQ(Text("MainText"), Localiz::G("social_group_ui_error"));
    // The number lies above 2 to the power of 53, and a double cannot hold it: it would be rounded
    // to 10,000,000,000,000,000. Its last digit shows that the id stays an integer from the
    // network's reply to the saved state.
    EXPECT_EQ(SavedState().Social_Data.userData.socialId, 10'000'000'000'000'001);
    // Opened directly to read the address it shows, and destroyed at once so that it does not stay
    // over the windows tapped next.
    const auto* email = Stage::Current().Open<GetEmailIfAvailable>("SocialLoginEmail", CanvasOf(Layer::Phone),
                                                                   *GC().Social_ModuleC);
    EXPECT_EQ(email->Host().Require<Label>("Text")->Text(), "ada@fablewick.example");
    email->Host().Destroy();
    Tap("SocialGroupWindow/LaterButton");

    // Facebook signs in anew each time and VK only the first; the stand-in asks nobody twice.
    Tap("AccountTypeButton");
    WaitFor("GroupOffer");
    Screenshot("social-profile-empty");
    EXPECT_TRUE(IsWhollyOnScreen("SocialProfileWindow/EmptyState"))
        << "seen without scrolling, even below both offers";
    // One tap does not pay. The wallet is still unchanged when the second round begins, and only
    // after that round are 5 diamonds and 1 key there, with the community's address opened once in
    // all.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Gained(before), Balances(0, 0));
        Tap("GroupOffer/Button");
        if (IsShown("SignInSheet"))
            Tap("FirstProfile");
        Wait(0.2);
    }
    EXPECT_EQ(openedAddresses.size(), 1);
    EXPECT_EQ(Gained(before), Balances(5, 1));
    EXPECT_FALSE(IsShown("GroupOffer"));
    EXPECT_EQ(Text("SocialProfileWindow/Name"), "Ada Testwood");
    Screenshot("social-profile-signed-in");
    PressBack();
    EXPECT_FALSE(IsShown("SocialProfileWindow"));

    // The offer can still be reached through the chapter's end and ends on the reward text, but
    // the wallet must stay at the 5 and 1 already paid.
    GC().Social_ModuleC->OnPassChapter(3, {});
    Tap("JoinButton");
    if (IsShown("SignInSheet"))
        Tap("FirstProfile");
    WaitFor("RewardText");
    EXPECT_EQ(Gained(before), Balances(5, 1));
}

class Referrals : public Journey {
protected:
    /// The player "host" registers, and the new player "guest" enters the host's code at the first start.
    void InviteAGuest() {
        dataFolder = "host";
        LaunchAsReturningPlayer();
        Social_UserData& host = GC().DataC->Data.Social_Data.userData;
        WaitUntil("the host is registered", [&] { return host.id != -1; });
        // Copied before the next launch, because host refers to the data of the game that is
        // running now.
        const QString code = host.referralCode;
        dataFolder = "guest";
        // Everything else stays as for a returning player, so the code window is the only step of
        // a first start that is played.
        PrepareReturningPlayer([](SaveLoadData& state) { state.Social_Data.firstEntryMade = false; });
        Launch();
        Type("CodeInput", code + '\n');
        WaitFor("SocialCodeWindow/Success");
    }

    /// A server of the social protocol that says what it is told to, and a registered player for it.
    std::unique_ptr<PythonPeer> PrepareRegisteredPlayerOfAHostileServer() {
        arguments = {"--set=ads.interstitial=false", "--set=ads.rewarded=false"};
        // Declared outside the block so that the peer outlives the loop its start needs, while
        // that loop is gone again before the application is launched.
        std::unique_ptr<PythonPeer> hostile;
        {
            // The peer tells its port through a loop, and the application's has not begun.
            const FrameLoop loop;
            hostile = std::make_unique<PythonPeer>(*this);
        }
        PrepareReturningPlayer([](SaveLoadData& state) {
            // Any id other than -1 makes the player count as registered, so the peer does not have
            // to play through a registration. The second flag keeps the invitation from opening
            // over the reward windows.
            state.Social_Data.userData.id = 9;
            state.Social_Data.userData.playerHasSeenInviteWindow = true;
        });
        return hostile;
    }
};

/// Journeys that are made in English, whose pictures are looked at in every language and shape.
class ReferralsOnPhones : public Referrals, public testing::WithParamInterface<Phone> {
protected:
    ReferralsOnPhones() { phone = GetParam(); }
};
ON_PHONES(ReferralsOnPhones, Phones[0]);

TEST_P(ReferralsOnPhones, BothPlayersGetEveryRewardOnce) {
    arguments = {"--set=ads.interstitial=false", "--set=ads.rewarded=false"};
    // Takes the given number of rewards, waits until no claim is open, and returns the diamonds
    // gained. The window must then stay away for a second, so a reward too many fails here, and a
    // count of 0 checks that nothing is on offer.
    const auto takeRewards = [this](int count) {
        const int before = GC().DataC->Diamonds;
        for (int i = 0; i < count; ++i)
            Tap("SocialRewardWindow/TakeButton");
        WaitUntil("the server has answered", [this] { return GC().DataC->Data.Social_Data.claims.empty(); });
        Wait(1);
        EXPECT_FALSE(IsShown("SocialRewardWindow"));
        return GC().DataC->Diamonds - before;
    };
    InviteAGuest();
    Tap("SocialCodeWindow/ContinueButton");
    WaitForStartUp();
    // The starting 30 and the 10 for entering the code.
    EXPECT_EQ(GC().DataC->Diamonds, 40);
    OpenBook("Harrowin_1");
    ReadToChapterEnd();
    // The reward of the finished story waits for the window of its end.
    EXPECT_FALSE(IsShown("SocialRewardWindow"));
    Tap("EndChapterWindow/SmallButtonLeft/Button");
    EXPECT_EQ(takeRewards(1), 15);
    Restart();
    WaitForStartUp();
    OpenShop();
    // Bought twice, because only the first purchase may count for the host, whose total below has
    // room for a single payment reward. The guest gets nothing for it.
    for (int purchase = 0; purchase < 2; ++purchase) {
        Tap("Diamonds0");
        Pay();
        Tap("InformationWindow/CloseButtonBig");
        Wait(1);
    }
    EXPECT_EQ(takeRewards(0), 0);

    dataFolder = "host";
    Launch();
    WaitFor("SocialRewardWindow");
    // Asks the server again while the first offer is still on the screen. The rewards come a
    // second time, and the window must not queue them twice.
    GC().Social_ModuleC->ServerApi().SendRewardCheck();
    // Three rewards, for the guest's registration, finished story and purchase: 55 diamonds
    // together.
    EXPECT_EQ(takeRewards(3), 10 + 15 + 30);
    Restart();
    WaitForStartUp();
    Tap("AccountTypeButton");
    Tap("UpdateButton");
    WaitFor("UpdatedNote");
    Screenshot("social-profile-updated");
    WaitFor("SocialTableRow/StoryCheck");
    WaitFor("SocialTableRow/PayCheck");
    EXPECT_EQ(takeRewards(0), 0);
}

TEST_F(Referrals, ARewardTakenWhileTheServerIsGoneIsPaidOnceTheServerGrantsIt) {
    arguments = {"--set=ads.interstitial=false", "--set=ads.rewarded=false"};
    InviteAGuest();

    dataFolder = "host";
    Launch();
    WaitFor("SocialRewardWindow");
    server.SetOnline(false);
    // The client notices the loss only after a while. Tapping earlier could still send the claim
    // over the old connection.
    WaitUntil("the connection is gone", [this] { return !GC().Social_ModuleC->ServerApi().IsConnected(); });
    const int before = GC().DataC->Diamonds;
    Tap("SocialRewardWindow/TakeButton");
    // Without the server there is no grant, so nothing is paid yet. The claim has to survive Quit
    // in the saved state, as the next start sends it.
    EXPECT_EQ(GC().DataC->Diamonds, before);
    Quit();
    server.SetOnline(true);
    Launch();
    WaitForStartUp();
    WaitUntil("the reward is granted", [&] { return GC().DataC->Diamonds == before + 10; });
    // Leaves time for a second payment or another offer to arrive before both are ruled out.
    Wait(2);
    EXPECT_FALSE(IsShown("SocialRewardWindow"));
    EXPECT_EQ(GC().DataC->Diamonds, before + 10);
    EXPECT_THAT(SavedState().Social_Data.claims, testing::IsEmpty());

    // The server heard of it: even a player who forgot being paid is not offered it again.
    Quit();
    EditSavedState([](SaveLoadData& state) { state.Social_Data.paidRewards.clear(); });
    Launch();
    WaitForStartUp();
    Wait(2);
    EXPECT_FALSE(IsShown("SocialRewardWindow"));
}

TEST_F(Referrals, ARewardIsPaidOnceToTwoCopiesOfOneDataFolder) {
    arguments = {"--set=ads.interstitial=false", "--set=ads.rewarded=false"};
    InviteAGuest();
    // The guest has entered the code, but the host has not been launched since. Both folders
    // therefore hold the same player with the same reward still to be offered.
    QDir().mkpath(TemporaryPath("copy"));
    for (const QString& file : QDir(TemporaryPath("host")).entryList(QDir::Files))
        QFile::copy(TemporaryPath("host") + '/' + file, TemporaryPath("copy") + '/' + file);

    // The copy is offered the reward and takes it once the server is out of reach; the first folder takes it
    // with the server there, and then the copy's claim arrives.
    const auto offer = [this](const char* folder) {
        // Starts the folder's game, waits for its reward and returns the diamonds from before it
        // is taken.
        dataFolder = folder;
        Launch();
        WaitFor("SocialRewardWindow");
        return GC().DataC->Diamonds;
    };
    // The claim made here stays in the copy's folder, because the connection is cut before the
    // tap.
    const int copyBefore = offer("copy");
    server.SetOnline(false);
    WaitUntil("the connection is gone", [this] { return !GC().Social_ModuleC->ServerApi().IsConnected(); });
    Tap("SocialRewardWindow/TakeButton");
    Quit();
    server.SetOnline(true);
    const int hostBefore = offer("host");
    Tap("SocialRewardWindow/TakeButton");
    WaitUntil("the server has answered", [this] { return SavedState().Social_Data.claims.empty(); });
    EXPECT_EQ(GC().DataC->Diamonds, hostBefore + 10);
    Quit();

    dataFolder = "copy";
    Launch();
    WaitForStartUp();
    // An empty list shows only that the server has answered the claim. That the answer was a
    // refusal is told by the unchanged diamonds.
    WaitUntil("the server has answered", [this] { return SavedState().Social_Data.claims.empty(); });
    EXPECT_EQ(GC().DataC->Diamonds, copyBefore);
    EXPECT_FALSE(IsShown("SocialRewardWindow"));
}

TEST_F(Referrals, APlayerWhomAServerRestoredFromAnOlderCopyDoesNotKnowIsMadeAgainWithTheirCode) {
    dataFolder = "host";
    LaunchAsReturningPlayer();
    // Looks the record up at each call, since a launch brings a new game and a reference kept from
    // the old one would no longer be valid.
    const auto host = [this]() -> const Social_UserData& { return GC().DataC->Data.Social_Data.userData; };
    WaitUntil("the host is registered", [&] { return host().id != -1; });
    const Social_UserData before = host();
    Quit();
    // The copy was taken before the host came.
    server.SetOnline(false);
    // Removed while the server is offline, so that it comes back with no records at all and has
    // never heard of the host.
    ASSERT_TRUE(QDir(server.Options().dataFolder).removeRecursively());
    server.SetOnline(true);

    // Cleared before the launch, or the wait below could be met at once by a line that the first
    // start had logged.
    LogCapture::Clear();
    Launch();
    WaitForStartUp();
    WaitUntil("the host is registered again", [] { return LogCapture::Contains("ConnectionCallback"); });
    // The server has nothing left to look up, so id and code have to come from the player's own
    // saved data. A new code would cut off friends who were already given the old one.
    EXPECT_EQ(host().id, before.id);
    EXPECT_EQ(host().referralCode, before.referralCode);
    Quit();

    dataFolder = "guest";
    PrepareReturningPlayer([](SaveLoadData& state) { state.Social_Data.firstEntryMade = false; });
    Launch();
    // That a guest can use the code shows that the server took it over, and that the host does not
    // merely still display it.
    Type("CodeInput", before.referralCode + '\n');
    WaitFor("SocialCodeWindow/Success");
}

TEST_F(Referrals, AServerThatOffersARewardAgainIsNotPaidTwice) {
    const std::unique_ptr<PythonPeer> hostile = PrepareRegisteredPlayerOfAHostileServer();
    const QStringList toTheHostile = {"--set=social.url=ws://127.0.0.1:" + QString::number(hostile->Port())};
    // Filled at the first start and kept for the later ones, so the very same grant is sent at all
    // three.
    QString claim;
    for (int launch = 0; launch < 3; ++launch) {
        SCOPED_TRACE(launch);
        Launch(toTheHostile);
        WaitForStartUp();
        // The offer is sent only after the game has asked for it, which also shows that the
        // connection is up.
        hostile->Expect("send_check_reward");
        hostile->Emit("delayed_rewards",
                      R"({"res":[{"id":7,"reward_type":"compensation","diamonds":5,"tickets":2}]})");
        const int before = GC().DataC->Diamonds;
        if (launch == 0) {
            Tap("SocialRewardWindow/TakeButton");
            EXPECT_EQ(GC().DataC->Diamonds, before) << "before the server grants it";
            const QString sent = hostile->ExpectText("send_reward_receive");
            EXPECT_THAT(sent, HasText("\"reward_ids\":[7]"));
            // The raw string needs a delimiter of its own, because the pattern contains a bracket
            // followed by a quotation mark, which would end a plain one.
            claim = QRegularExpression(R"re("claim":"(\w+)")re").match(sent).captured(1);
        }
        // The grant, and at the later starts the same grant again; then a mark, to know that it was heard.
        hostile->Emit("reward_claimed", Format(R"({{"id":7,"claim":"{0}","granted":true}})", claim).toUtf8());
        // The number makes the mark different at each start, so a line logged at an earlier start
        // cannot be taken for this one.
        const QString mark = Format("granted {0}", launch);
        hostile->Emit("error", Format(R"({{"err":"{0}"}})", mark).toUtf8());
        WaitUntil("the grant is heard", [&] { return LogCapture::Contains("err: " + mark); });
        Wait(2);
        EXPECT_FALSE(IsShown("SocialRewardWindow"));
        // The first start goes from before to before + 5. At the later two the reward is already
        // recorded as paid, so neither the renewed offer nor the repeated grant changes anything.
        EXPECT_EQ(SavedState().Currencies.Diamonds, launch == 0 ? before + 5 : before);
        Quit();
    }
}

TEST_P(ReferralsOnPhones, AFriendsPhotoComesOnlyFromOurServersOrThePublicInternet) {
    // It listens on this machine, but is not the chat server from the settings. It has a real
    // picture to give, so a frame that stays empty means that the game did not ask, not that the
    // download failed.
    ScriptedWeb stranger;
    stranger.Answer("photo", EncodePng(Sprite::Builtin("currency/key").Image()));
    const std::unique_ptr<PythonPeer> hostile = PrepareRegisteredPlayerOfAHostileServer();
    Launch({"--set=social.url=ws://127.0.0.1:" + QString::number(hostile->Port())});
    WaitForStartUp();
    hostile->Expect("send_check_reward");
    const Settings& settings = platform().settings;
    // Built from the settings the game runs with, since the address has to match the chat server's
    // host and content port to be accepted.
    const QString ours = Format("http://{0}:{1}/Data/UserImages/profile_ada.jpg", settings.Text("chat.host"),
                                settings.Text("chat.contentPort"));
    const auto friendWithPhoto = [](int id, const QString& photo) {
        return Format(
            R"({{"id":{0},"reward_type":"referral_registration","first_name":"Mallory","photo":"{1}"}})", id,
            photo);
    };
    hostile->Emit("delayed_rewards",
                  Format(R"({{"res":[{0},{1}]}})", friendWithPhoto(7, stranger.Address("photo")),
                         friendWithPhoto(8, ours))
                      .toUtf8());
    const Sprite nobody = Sprite::Builtin("social/nobody");
    EXPECT_EQ(Get<Picture>("SocialRewardWindow/Friend/Photo").GetSprite(), nobody);
    Wait(2);
    EXPECT_EQ(Get<Picture>("SocialRewardWindow/Friend/Photo").GetSprite(), nobody);
    // Looks at the stranger's side: a picture that was fetched and then thrown away would already
    // have told the stranger of the player.
    EXPECT_TRUE(stranger.requests.isEmpty()) << stranger.requests.join(", ").toStdString();
    Screenshot("social-reward-stranger-photo");

    // Moves on to the second reward, whose friend has a photo on our server.
    Tap("SocialRewardWindow/TakeButton");
    WaitUntil("our server's photo", [this, nobody] {
        return Get<Picture>("SocialRewardWindow/Friend/Photo").GetSprite() != nobody;
    });
    Screenshot("social-reward-friend-photo");
}

/// A network whose directory gives a name as long as it likes.
struct BoastfulNetwork : SocialNetwork, ShareSheet {
    // The body given back for any request. It has to be set before each sign-in, because the reply
    // comes at once, inside the call.
    QByteArray reply;

    bool IsInitialized() const override { return true; }
    void Initialize(Callback<bool> onReady) override { onReady(true); }
    void ActivateApp() override {}
    // The same number as the id in the test's replies, so the profile belongs to the player who is
    // logged in.
    std::optional<Login> CurrentLogin() const override { return Login{.userId = 5}; }
    void LogIn(const QStringList&, Callback<LogInEnd> onEnd) override { onEnd(LogInEnd::SignedIn); }
    void LogOut() override {}
    void Request(const QString&, Callback<Result<QByteArray>> onReply) override { onReply(reply); }
    void Share(const QString&, const QString&) override {}
};

TEST_F(Referrals, ANetworksProfileBeyondTheLimitsIsNeitherKeptNorPassedOn) {
    LaunchAsReturningPlayer();
    WaitForStartUp();
    BoastfulNetwork network;
    // The one object serves as both the network and the share sheet, as it implements the two
    // interfaces.
    VKApi vk(*GC().Social_ModuleC, network, network);
    const auto signIn = [&](const QString& name) {
        network.reply =
            Format(R"({{"response":[{{"id":5,"first_name":"{0}","photo_100":""}}]}})", name).toUtf8();
        // Two levels, to tell two cases apart: the outer one is empty until the callback has run,
        // the inner one is empty when the sign-in ended without a profile.
        std::optional<std::optional<Social_TempSocialApiData>> answer;
        vk.Auth([&](const std::optional<Social_TempSocialApiData>& profile) { answer = profile; });
        WaitUntil("the sign-in's end", [&] { return answer.has_value(); });
        return *answer;
    };
    // Each N takes one byte, which gives the 300 bytes named in the log. The whole profile is
    // refused, not shortened, and nothing of it reaches the saved player.
    EXPECT_FALSE(signIn(QString(300, u'N')));
    EXPECT_TRUE(LogCapture::Contains("first_name is 300 bytes long"));
    EXPECT_FALSE(GC().DataC->Data.Social_Data.userData.authorized);
    EXPECT_TRUE(GC().DataC->Data.Social_Data.userData.firstName.isEmpty());
    // The refusal must leave nothing behind that blocks the next attempt, so a short name goes
    // through on the same object.
    EXPECT_EQ(signIn("Nell").value_or(Social_TempSocialApiData{}).firstName, "Nell");
}

TEST_F(Referrals, AServerThatIsDownHoldsNothingUp) {
    // Something listens at this port, but no answer is scripted for it, so the game never gets a
    // social server to talk to.
    const ScriptedWeb silent;
    LaunchAsNewPlayer({"--set=social.url=ws://127.0.0.1:" + QString::number(silent.Port())});
    ChooseFirstStory();
    PassIntro();
    NextLine();
    // The first lines of a story have been read while the id is still -1, so playing does not wait
    // for the registration.
    EXPECT_EQ(SavedState().Social_Data.userData.id, -1);

    PressBack();
    Tap("AccountTypeButton");
    Tap("UpdateButton");
    DismissMessage(Localiz::G("NeedInternetForThisActionText"));
    // The button must come back after the failed update, or the player could not try again without
    // reopening the window.
    EXPECT_TRUE(Get<Button>("UpdateButton").IsInteractable());
}

} // namespace
} // namespace fablewick
