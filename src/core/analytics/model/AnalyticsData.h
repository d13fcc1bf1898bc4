#pragma once

#include "platform/json/Record.h"
#include "platform/loop/DateTime.h"

namespace fablewick {

struct UserSessionData {
    /// On the device's local clock.
    DateTime StartDT;
    float Duration = 0;
};
BOOST_DESCRIBE_STRUCT(UserSessionData, (), (StartDT, Duration))

/// The time and the currency flows of the chapter being played.
struct ChapterAnalyticsData {
    using Amounts = std::map<QString, int>;

    ChapterAnalyticsData() = default;
    ChapterAnalyticsData(const QString& bookId, const QString& version, int chapterN,
                         const std::vector<QString>& currencies);

    /// A negative amount is spent, any other earned.
    void ChangeCurrency(const QString& variable, int amount);
    /// Forgets the flows of the book's own currencies; keys and diamonds are not given back.
    void RestartChapter();
    void AddTimer(float seconds) { Duration += seconds; }
    const Amounts& GetEarnedResources() const { return EarnedCurrencies; }
    /// With the whole seconds spent under "Duration".
    Amounts GetSpentResources() const;

    QString UniqueID;
    QString Identifier;
    float Duration = 0;
    Amounts EarnedCurrencies;
    Amounts SpentCurrencies;
};
BOOST_DESCRIBE_STRUCT(ChapterAnalyticsData, (),
                      (UniqueID, Identifier, Duration, EarnedCurrencies, SpentCurrencies))

enum class ABTestsIDE {
    RecoveringKeysDuration,
    NotifWindowLocation,
    AndroidRecoveringKeysDuration,
    EngagementControllerNotifs,
    iOSEnableNotificationsReward,
    KeysCountAtTheBeginning,
    Verdane1_ChDrawnTest,
    GiftCalendarTest,
    FS_VerdaneAndMorvaineTest,
};

enum class ABTestsState {
    Disabled,
    Enabled,  ///< Players are split at random.
    Constant, ///< Every player gets the catalogue's value.
};

/// The group that the player fell into in one test.
struct ABTestUserData {
    ABTestsIDE ID{};
    ABTestsState State{};
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(ABTestUserData, (), (ID, State, Value))

struct ServerABTestPlatformData {
    ABTestsState State{};
    int ConstantValue = 0;
};
BOOST_DESCRIBE_STRUCT(ServerABTestPlatformData, (), (State, ConstantValue))

struct ServerABTestPlatforms {
    ServerABTestPlatformData iOS;
    ServerABTestPlatformData Android;
};
BOOST_DESCRIBE_STRUCT(ServerABTestPlatforms, (), (iOS, Android))

/// A test as the catalogue sets it up.
struct ServerABTestData {
    QString ID;
    ServerABTestPlatforms Platforms;
};
BOOST_DESCRIBE_STRUCT(ServerABTestData, (), (ID, Platforms))

} // namespace fablewick
