#pragma once

#include "platform/loop/Component.h"
#include "platform/loop/DateTime.h"

namespace fablewick {

class GameController;
struct ServerFDPData;
struct UserSessionData;

/// Records how long the player's last sessions were, and runs the free day pass.
class EngagementController : public Component {
public:
    explicit EngagementController(GameController& gc) : GC(gc) {}

    /// Begins a session. The list is the saved state's own, and is changed in place.
    void Init(std::vector<UserSessionData>& sessions);
    /// Null before Init.
    const std::vector<UserSessionData>* GetUpdatedSessionsData() const { return SessionsData; }
    /// Local time: just before the longest session began. The earliest possible moment when none is known.
    DateTime CalculateBestNotificationTime() const;

    /// Activates the pass of the period that network time lies in, if enough of it is left.
    void CheckFDPData(const std::vector<ServerFDPData>& periods);
    void ActivateFDPMode(const QString& bookId, double secondsLeft, const QString& startText);
    void FinishFDPMode();
    bool IsFDPActive() const { return !FDP_Book.isEmpty(); }
    bool IsFDPInitialized() const { return IsFDPActive(); }
    const QString& GetFDPBook() const { return FDP_Book; }
    /// The seconds left, rounded up.
    int GetFDPTimer() const;

protected:
    void Update(float deltaTime) override;

private:
    void BeginSession();
    void FindPeriod(const std::vector<ServerFDPData>& periods, std::int64_t utcTicks);

    GameController& GC;
    std::vector<UserSessionData>* SessionsData = nullptr;
    float IncrSessionTimeTimer = 0;
    QString FDP_Book = "";
    /// A float could not take one frame off the seconds of several days.
    double FDP_Timer = 0;
};

} // namespace fablewick
