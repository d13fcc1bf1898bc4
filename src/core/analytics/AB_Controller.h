#pragma once

#include "core/analytics/model/AnalyticsData.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

// The groups of the tests that features ask about.
enum class AB_NotifWindowLocationValues { After2Chapter, FirstLaunch };
enum class AB_AndroidRecoveringKeysDurationValues { D3HoursWithReducingButton, D2Hours };
enum class AB_EngagementControllerNotifsValues { Disabled, Enabled };
enum class AB_Verdane1_ChDrawnTest { SimpleDrawn, ShadowDrawn };
enum class AB_GiftCalendarTest { Disabled, Enabled };

/// The A/B tests. A player's groups are drawn at the first launch and kept for good.
class AB_Controller : public Component {
public:
    explicit AB_Controller(GameController& gc) : GC(gc) {}

    void Init(std::vector<ServerABTestData> tests) { ServerData = std::move(tests); }
    void LoadUserData(std::vector<ABTestUserData> groups) { UserData = std::move(groups); }
    /// An old player takes part in no test.
    std::vector<ABTestUserData> GenerateABUserDataOnFirstLaunch(bool oldPlayer) const;

    /// Null when the catalogue does not list the test.
    const ServerABTestData* GetServerABData(ABTestsIDE test) const;
    ABTestUserData GetUserABData(ABTestsIDE test) const;
    /// The name under which analytics knows a group.
    static QString GroupName(ABTestsIDE test, int value);
    void SetAnalyticsSegment(ABTestsIDE test, int value) const;
    void UpdateAnalyticsSegments() const;

    AB_EngagementControllerNotifsValues GetABEngagementControllerNotifs() const;
    AB_AndroidRecoveringKeysDurationValues GetABAndroidRecoveringKeysDuration() const;
    AB_NotifWindowLocationValues GetABNotifyWindowLocation() const;
    AB_Verdane1_ChDrawnTest GetAB_Verdane1_ChDrawnTest() const;
    AB_GiftCalendarTest GetAB_GiftCalendarTest() const;
    /// The id of the book that is offered first.
    QString GetAB_FS_VerdaneAndMorvaineTest() const;
    int GetABKeysCountAtTheBeginning() const;
    int GetABKeyRecoveringTimeInHours() const;

private:
    /// 0 while the test is off for this player.
    int ValueUnlessDisabled(ABTestsIDE test) const;

    GameController& GC;
    std::vector<ABTestUserData> UserData;
    std::vector<ServerABTestData> ServerData;
};

} // namespace fablewick
