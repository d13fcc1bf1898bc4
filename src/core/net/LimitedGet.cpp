/*
 * Starts a GET and looks for its reply once a frame until the deadline.
 */
#include "core/net/LimitedGet.h"

#include "platform/loop/FrameLoop.h"
#include "platform/net/Http.h"

namespace fablewick {

Routine GetWithin(double seconds, Http& http, QString address, Callback<Result<QByteArray>> onEnd) {
    // The request belongs to this local and ends with the routine, so a late reply cannot write to
    // a reply variable that is gone.
    const QObject request;
    std::optional<Result<QByteArray>> reply;
    http.Get(&request, {.address = address, .seconds = seconds},
             [&reply](Result<QByteArray> result) { reply = std::move(result); });

    const FrameLoop& loop = FrameLoop::Current();
    for (const double deadline = loop.Time() + seconds; !reply && loop.Time() <= deadline;)
        co_await NextFrame();
    onEnd(reply.value_or(Error{"timeout"}));
}

} // namespace fablewick
