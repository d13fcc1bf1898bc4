/*
 * Assigns a player to test groups and turns the stored groups into values that features read. The
 * catalogue's tests must come in through Init before groups are generated, and generated groups go
 * back to the caller: the getters see them only once LoadUserData has stored them. The Tests table
 * links it all, since a row's position is the number of the test and a group's position in its row
 * is the stored value.
 */
#include "core/analytics/AB_Controller.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "economy/shop/ShopInfo.h"
#include "platform/Platform.h"
#include "platform/json/Json.h"

namespace fablewick {

namespace {

// The name must equal the ID in the catalogue, as GetServerABData finds a test by it. Reordering
// the groups would change the meaning of values already saved.
struct Test {
    const char* name;
    std::vector<const char*> groups;
};

/// In the order of ABTestsIDE.
const Test Tests[] = {
    {"RecoveringKeysDuration", {"D4Hours", "D3Hours", "D2Hours"}},
    {"NotifWindowLocation", {"After2Chapter", "FirstLaunch"}},
    {"AndroidRecoveringKeysDuration", {"D3HoursWithReducingButton", "D2Hours"}},
    {"EngagementControllerNotifs", {"Disabled", "Enabled"}},
    {"iOSEnableNotificationsReward", {"Disabled", "Enabled"}},
    {"KeysCountAtTheBeginning", {"TicketsCountIs2", "TicketsCountIs8"}},
    {"Verdane1_ChDrawnTest", {"SimpleDrawn", "ShadowDrawn"}},
    {"GiftCalendarTest", {"Disabled", "Enabled"}},
    {"FS_VerdaneAndMorvaineTest", {"Verdane", "Morvaine"}},
};

/// A state saved by a later version may name a test that this one does not know.
bool IsKnown(ABTestsIDE test) {
    // The cast to an unsigned type makes a negative number huge, so one comparison checks both
    // ends. With nine rows it accepts 0 to 8.
    return std::size_t(test) < std::size(Tests);
}

QString NameOf(ABTestsIDE test) {
    return Tests[int(test)].name;
}

} // namespace

std::vector<ABTestUserData> AB_Controller::GenerateABUserDataOnFirstLaunch(bool oldPlayer) const {
    std::vector<ABTestUserData> groups;
    for (int number = 0; number < std::ssize(Tests); ++number) {
        ABTestUserData group{.ID = ABTestsIDE(number)};
        const ServerABTestData* test = GetServerABData(group.ID);
        // A test that the catalogue does not list gets no record, so GetUserABData later answers
        // with its default.
        if (!test)
            continue;
        const auto& setUp =
            GC.GetPlatform() == PlatformKind::Android ? test->Platforms.Android : test->Platforms.iOS;
        // An old player, or a test in another state, skips this block, but the record is still
        // added with its initial state and value.
        if (!oldPlayer && (setUp.State == ABTestsState::Constant || setUp.State == ABTestsState::Enabled)) {
            group.State = setUp.State;
            // Constant takes the catalogue's value for each new player; Enabled draws a number
            // using the size of the row's group list.
            group.Value = setUp.State == ABTestsState::Constant
                              ? setUp.ConstantValue
                              : GC.platform.random.Range(0, int(Tests[number].groups.size()));
            SetAnalyticsSegment(group.ID, group.Value);
        }
        OwnDebug::Log("!!! generated ab " + NameOf(group.ID) + u' ' + Json::Write(group));
        groups.push_back(group);
    }
    return groups;
}

const ServerABTestData* AB_Controller::GetServerABData(ABTestsIDE test) const {
    const auto found = std::ranges::find(ServerData, NameOf(test), &ServerABTestData::ID);
    // The pointer leads into ServerData and is valid only until Init replaces that list.
    return found != ServerData.end() ? &*found : nullptr;
}

ABTestUserData AB_Controller::GetUserABData(ABTestsIDE test) const {
    // A stored record wins over the defaults below, even when its state is Disabled.
    if (const auto found = std::ranges::find(UserData, test, &ABTestUserData::ID); found != UserData.end())
        return *found;
    // The gift calendar is on for a player with no record of it, while the other tests default to
    // off with value 0.
    if (test == ABTestsIDE::GiftCalendarTest)
        return {test, ABTestsState::Enabled, int(AB_GiftCalendarTest::Enabled)};
    return {test, ABTestsState::Disabled, 0};
}

QString AB_Controller::GroupName(ABTestsIDE test, int value) {
    const auto& groups = Tests[int(test)].groups;
    // A value outside the row, negative ones included, is reported as its number: in a two-group
    // test 1 gives the second name and 3 gives "3".
    return std::size_t(value) < groups.size() ? groups[value] : QString::number(value);
}

void AB_Controller::SetAnalyticsSegment(ABTestsIDE test, int value) const {
    OwnDebug::Log(Format("!! AB SetAnalyticsSegment {0} {1}", NameOf(test), value));
    GC.AnalyticsC->SetUserSegmentation("AB_" + NameOf(test), GroupName(test, value));
}

void AB_Controller::UpdateAnalyticsSegments() const {
    for (const ABTestUserData& group : UserData) {
        // IsKnown must come before the call, because NameOf and GroupName index the table without
        // a check.
        if (group.State == ABTestsState::Enabled && IsKnown(group.ID))
            SetAnalyticsSegment(group.ID, group.Value);
    }
}

int AB_Controller::ValueUnlessDisabled(ABTestsIDE test) const {
    const ABTestUserData group = GetUserABData(test);
    // A record with value 1 and state Disabled gives 0 here, whereas the getters that read Value
    // directly would give 1.
    return group.State != ABTestsState::Disabled ? group.Value : 0;
}

AB_EngagementControllerNotifsValues AB_Controller::GetABEngagementControllerNotifs() const {
    return AB_EngagementControllerNotifsValues(GetUserABData(ABTestsIDE::EngagementControllerNotifs).Value);
}

AB_AndroidRecoveringKeysDurationValues AB_Controller::GetABAndroidRecoveringKeysDuration() const {
    return AB_AndroidRecoveringKeysDurationValues(
        GetUserABData(ABTestsIDE::AndroidRecoveringKeysDuration).Value);
}

AB_NotifWindowLocationValues AB_Controller::GetABNotifyWindowLocation() const {
    return AB_NotifWindowLocationValues(ValueUnlessDisabled(ABTestsIDE::NotifWindowLocation));
}

AB_Verdane1_ChDrawnTest AB_Controller::GetAB_Verdane1_ChDrawnTest() const {
    return AB_Verdane1_ChDrawnTest(GetUserABData(ABTestsIDE::Verdane1_ChDrawnTest).Value);
}

AB_GiftCalendarTest AB_Controller::GetAB_GiftCalendarTest() const {
    return AB_GiftCalendarTest(GetUserABData(ABTestsIDE::GiftCalendarTest).Value);
}

QString AB_Controller::GetAB_FS_VerdaneAndMorvaineTest() const {
    // Value 0, which is also the default without a record, picks the first book; any other value
    // picks the second.
    return GetUserABData(ABTestsIDE::FS_VerdaneAndMorvaineTest).Value != 0 ? "Morvaine_1" : "Verdane_1";
}

// Group 0, a disabled test and a missing record all give 5 keys; any other value gives 8.
int AB_Controller::GetABKeysCountAtTheBeginning() const {
    // The first group has outgrown its name.
    return ValueUnlessDisabled(ABTestsIDE::KeysCountAtTheBeginning) != 0 ? 8 : 5;
}

int AB_Controller::GetABKeyRecoveringTimeInHours() const {
    // Depends on the VIP subscription alone: no test group is consulted, whatever the duration
    // tests hold.
    return GC.Shop->GetVIPSubscriptionState() ? 1 : 2;
}

} // namespace fablewick
