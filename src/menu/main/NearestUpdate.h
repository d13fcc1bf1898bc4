#pragma once

#include "platform/loop/Component.h"
#include "platform/loop/DateTime.h"
#include "platform/scene/Label.h"

namespace fablewick {

class GameController;

struct UINearestBookTimer {
    bool WaitingUserExitBook = false;
    float CheckTimer = 0;
    /// UTC.
    DateTime UpdateTime;
    QPointer<Label> TxtComp;
};

/// Watches the locked book whose next chapter comes first, and reloads the catalogue when it is due.
class NearestUpdate : public Component {
public:
    explicit NearestUpdate(GameController& gc) : GC(gc) {}

    /// The record's time and text; nothing when no book is locked.
    void Track(std::optional<UINearestBookTimer> timer);
    bool IsWaitingForReader() const { return TrackingBookTimer && TrackingBookTimer->WaitingUserExitBook; }

protected:
    void Update(float deltaTime) override;

private:
    void Check(UINearestBookTimer& timer);

    GameController& GC;
    std::optional<UINearestBookTimer> TrackingBookTimer;
    /// The update for which the catalogue was last reloaded.
    std::optional<DateTime> overdue_;
};

} // namespace fablewick
