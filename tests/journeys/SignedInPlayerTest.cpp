/*
 * Checks that signing in with a network leaves the player with one account, whose code, name and
 * picture follow them when they become an author and are seen by others. SignInFromProfile has to
 * come before BecomeAnAuthor, which expects the name to be known already and only a button to
 * continue. Where two players are needed, each has a data folder, and the first game is quit
 * before the second starts; ids and codes are copied out in between, while the server remembers
 * both accounts.
 */
#include "chatstories/authoring/author/AuthorPage.h"
#include "core/texts/Localiz.h"
#include "localserver/chat/ChatServer.h"
#include "platform/scene/Picture.h"
#include "tests/support/journey/ChatJourney.h"

namespace fablewick {
namespace {

/// The ground behind Ada Testwood, the stand-in network's first profile, in her own picture.
const QColor AdasGround(0x5E, 0x8C, 0x7A);

/// A player of a language whose network is Facebook, which asks again at each sign-in.
class SignedInPlayer : public ChatJourney, public testing::WithParamInterface<Phone> {
protected:
    SignedInPlayer() { phone = GetParam(); }

    /// Signs in as the first profile from the profile window, and closes it.
    void SignInFromProfile() {
        Tap("AccountTypeButton");
        // French sets a space before the colon. It has to be a no-break space, or the number could
        // fall onto the next line.
        if (QString(phone.language) == u"fr") {
            EXPECT_TRUE(Text("SocialProfileWindow/Id").startsWith(u"ID\u00A0: ")) << "no line breaks there";
        }
        Tap("GroupOffer/Button");
        Tap("FirstProfile");
        WaitUntil("the player is signed in", [this] { return Chat().User().authorized; });
        PressBack();
        WaitUntilGone("SocialProfileWindow");
    }

    /// Through the library's door, with the sign-in of the profile.
    void BecomeAnAuthor() {
        Tap("LibraryButton");
        Screenshot("chat-author-sign-in-signed-in");
        EXPECT_EQ(Text("SignInButton/Text"), Localiz::G("chat_continue"));
        EXPECT_THAT(Text("SignInText"), HasText(u"Ada\u00A0Testwood")) << "the name, in one piece";
        Tap("SignInButton");
        WaitFor("ChatAuthorWelcome");
    }

    void ExpectAdasFace(const QString& path) {
        // The picture arrives some time after its frame is shown, so this polls, and a null image
        // means only that there is nothing to draw yet. One pixel near the corner is compared by
        // the sum of its three channel differences: 5, 8 and 10 make 23 and pass, 24 does not.
        WaitUntil(path + " to show Ada's picture", [&] {
            const QImage shown = Get<Picture>(path).GetSprite().Render({16, 16});
            if (shown.isNull())
                return false;
            const QColor corner = shown.pixelColor(1, 1);
            return std::abs(corner.red() - AdasGround.red()) + std::abs(corner.green() - AdasGround.green()) +
                       std::abs(corner.blue() - AdasGround.blue()) <
                   24;
        });
    }

    // Reads the server's own records, because a second account made by mistake would not show in
    // the game.
    std::vector<int> Accounts() { return server.Real().Chat().store.records.Ids("SELECT id FROM accounts"); }
};
ON_PHONES(SignedInPlayer, Phone{"fr", {450, 800}}, Phone{"es", {390, 845}});

TEST_P(SignedInPlayer, IsAskedOnceAndKeepsOneAccountWithTheirFace) {
    LaunchAsReturningPlayer();
    WaitForChatServer();
    // A copy, not a reference: the player's id changes on becoming an author, and the checks at
    // the end need the values from before.
    const Social_UserData first = Chat().User();
    SignInFromProfile();
    ExpectAdasFace("AccountTypeButton/Photo");
    Screenshot("menu-signed-in");

    BecomeAnAuthor();
    EXPECT_FALSE(IsShown("SignInSheet"));
    // The author's id is the same account's second one: the code, the friends and the rewards stay.
    EXPECT_EQ(Accounts(), std::vector{first.id});
    EXPECT_EQ(Chat().User().subId, first.id);
    EXPECT_EQ(Chat().User().referralCode, first.referralCode);
    EXPECT_NE(Chat().User().id, first.id);
}

TEST_P(SignedInPlayer, IsSeenByOthersWithTheirFace) {
    dataFolder = "ada";
    LaunchAsReturningPlayer();
    WaitForChatServer();
    SignInFromProfile();
    BecomeAnAuthor();
    // Taken after the player became an author, as the page is opened by the author's id, and
    // before Quit, while there is still a game to ask.
    const int ada = Chat().User().id;
    Quit();

    dataFolder = "reader";
    LaunchAsAuthor();
    chat::AuthorPage::Open(Chat(), ada);
    ExpectAdasFace("ChatAuthorPage/Photo");
    Screenshot("chat-author-page-signed-in");
}

TEST_P(SignedInPlayer, IsKnownToTheFriendWhoInvitedThemByTheIdOnTheirProfile) {
    dataFolder = "host";
    LaunchAsReturningPlayer();
    WaitForChatServer();
    const QString code = Chat().User().referralCode;
    Quit();

    dataFolder = "guest";
    // A returning player whose first entry is still to be made is asked for a friend's code at
    // start-up.
    PrepareReturningPlayer([](SaveLoadData& state) { state.Social_Data.firstEntryMade = false; });
    Launch();
    Type("CodeInput", code + '\n');
    Tap("SocialCodeWindow/ContinueButton");
    WaitForStartUp();
    WaitForChatServer();
    BecomeAuthorUnseen();
    // This is the id the guest has as an author, no longer the one the code was entered under. The
    // host's reward window and friends' table have to name the guest by this id.
    const int guest = Chat().User().id;
    Quit();

    dataFolder = "host";
    Launch();
    WaitFor("SocialRewardWindow");
    Screenshot("social-reward-friend-author");
    EXPECT_THAT(Text("SocialRewardWindow/MainTextPart1"), HasText(Localiz::G("profile_player", {guest})));
    Tap("SocialRewardWindow/TakeButton");
    WaitForStartUp();
    Tap("AccountTypeButton");
    Tap("UpdateButton");
    WaitFor("UpdatedNote");
    Screenshot("social-profile-friend-author");
    EXPECT_EQ(Text("SocialTableRow/Name"), Localiz::G("profile_player", {guest}));
}

} // namespace
} // namespace fablewick
