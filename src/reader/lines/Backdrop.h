#pragma once

#include "reader/screen/ReaderContext.h"

namespace fablewick {

/// The picture of the place, its slow panning, and the pause in which a new one is seen alone.
class Backdrop {
public:
    explicit Backdrop(ReaderContext& context);

    /// True when the dialogue is to make way for the new picture.
    bool ChangleLocation(const QString& locationId, bool intro);
    /// Runs the action now, or when the pause is over. It replaces whatever was waiting.
    void AfterPause(Action action);
    bool IsPaused() const { return ChangeLocationTimer > 0; }
    void SkipChangeLocationWaiting();
    void StopWaiting();

    void SetDynamicLocationBaseOffset(bool left) { DL_BaseOffsetReach = {left ? -1.0 : 1.0, 0}; }
    void Update(float deltaTime);

private:
    void InitDynamicLocation();
    void UpdateDynamicLocation(float deltaTime);

    ReaderContext& context_;
    Picture& LocationImage = context_.parts.Image(context_.sceneRoot, "LocationBackground");

    bool FirstLocationChanginInBook = true;
    float ChangeLocationTimer = 0;
    Action ChangeLocationWaitingAct;
    RoutineHandle ChangeLocationWaitingCor;

    QPointF DL_BasePos;
    QSizeF DL_OffsetSize;
    QPointF DL_BaseOffsetCur;
    QPointF DL_BaseOffsetReach;
    /// Empty until the first frame of panning, which starts it where the phone's tilt holds it.
    std::optional<QPointF> DL_AccelOffset;
};

} // namespace fablewick
