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

    /// Begins a session after the saved ones.
    void Init(const std::vector<UserSessionData>&) {}
    /// Null before Init.
    const std::vector<UserSessionData>* GetUpdatedSessionsData() const { return nullptr; }
    /// Local time; the earliest possible moment when no session is known.
    DateTime CalculateBestNotificationTime() const { return {}; }

    void CheckFDPData(const std::vector<ServerFDPData>&) {}
    bool IsFDPActive() const { return FDP_Active; }
    bool IsFDPInitialized() const { return FDP_Active; }
    const QString& GetFDPBook() const { return FDP_Book; }
    /// The seconds left, rounded up.
    int GetFDPTimer() const { return 0; }

    GameController& GC;

private:
    bool FDP_Active = false;
    QString FDP_Book = "";
};

} // namespace fablewick
