/*
 * Brings a player to the chat stories as a registered author, and reads a story message by
 * message. LaunchAsAuthor launches, waits for the connection and then calls BecomeAuthorUnseen,
 * which needs both the socket and the player's id. The reading steps check themselves by counting
 * the rows of the chat's list before and after a tap.
 */
#include "tests/support/journey/ChatJourney.h"

#include "economy/ModuleHelper.h"
#include "localserver/chat/ChatServer.h"
#include "platform/scene/ScrollArea.h"
#include "social/model/Social_TempSocialApiData.h"

namespace fablewick {

// The id stays -1 until the player is registered.
void ChatJourney::WaitForChatServer() {
    WaitUntil("the player is registered and connected",
              [this] { return Chat().User().id != -1 && Chat().Socket.IsConnected(); });
}

void ChatJourney::LaunchAsAuthor(const Callback<SaveLoadData&>& edit, const QStringList& moreArguments) {
    LaunchAsReturningPlayer(edit, moreArguments);
    WaitForChatServer();
    BecomeAuthorUnseen();
}

void ChatJourney::BecomeAuthorUnseen() {
    chat::ModuleC& module = Chat();
    Social_TempSocialApiData profile;
    // Derived from the player's id, so that different players get different profiles: player 7 has
    // profile 1007.
    profile.id = 1000 + module.User().id;
    profile.firstName = "Robin";
    profile.lastName = "Quill";
    module.Socket.BecomeAuthor(profile, {&module,
                                         [&module](int id) {
                                             // The author's id takes the place of the player's,
                                             // which moves to subId: with player 7 and author 12,
                                             // id becomes 12 and subId 7.
                                             module.User().subId = std::exchange(module.User().id, id);
                                             module.Data()->isAuthor = true;
                                             ModuleHelper::SaveImportantData();
                                         },
                                         {}});
    // The flag is set in the callback above, so the reply has been handled once this returns.
    WaitUntil("the player is an author", [&module] { return module.Data()->isAuthor; });
    if (ListsChatStories())
        return;
    // The story ids come straight from the server's store, and only released stories are begun.
    server::ChatStore& store = server.Real().Chat().store;
    for (const int story : store.records.Ids("SELECT id FROM stories WHERE language = 'en' ORDER BY id")) {
        if (store.Story(story)->status == u"released")
            module.ReadingOf(story);
    }
}

// One tap has to add exactly one row. If it does not, the assertion leaves this method before the
// wait.
void ChatJourney::NextMessage() {
    const int before = Rows();
    TapAt({-252, 100});
    ASSERT_EQ(Rows(), before + 1);
    Wait(1.2);
}

void ChatJourney::ReadToTheEnd() {
    // A failed assertion in NextMessage only returns from that method, so the loop has to ask for
    // the failure itself or it could go on without end.
    while (!IsShown("ChatEndLine") && !HasFatalFailure())
        NextMessage();
}

int ChatJourney::Rows() {
    // The spacers that stand for rows without views are shown only while they stand for some.
    const auto rows = Get<ScrollArea>("ChatStoryChat/Messages").Content().Children();
    // With an active Before, three messages and an inactive After, the count is 3.
    return int(std::ranges::count_if(rows, [](const Node* row) {
        return row->IsActive() && row->Name() != u"Before" && row->Name() != u"After";
    }));
}

bool ChatJourney::ListsChatStories() const {
    // Made a QString so that the comparison is by text, not by pointer.
    const QString language = phone.language;
    return language == u"en" || language == u"ru";
}

} // namespace fablewick
