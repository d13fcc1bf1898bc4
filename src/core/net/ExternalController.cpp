/*
 * Finds out whether the network can be reached, first through the time servers and, if none
 * replies, by fetching web pages. Requests queue in callers_; the first one starts the check and
 * the others wait for it. Both ways end in Finish, which empties the queue and runs one action per
 * caller.
 */
#include "core/net/ExternalController.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/net/LimitedGet.h"
#include "core/net/TimersController.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"

namespace fablewick {

namespace {

constexpr double QuickProbeSeconds = 5;

} // namespace

void ExternalController::LightCheckInternetWrapper(Action onSuccess, Action onFailure, bool showLoading) {
    if (showLoading)
        GC.MenuUI->VisibleLightLoading(true);
    callers_.push_back({std::move(onSuccess), std::move(onFailure), showLoading});
    if (callers_.size() > 1)
        return;
    GC.TimersC->CheckInternet(Bind(this, [this](bool connected) {
        if (connected)
            Finish(true);
        else
            StartRoutine(ProbeWebPages());
    }));
}

// Some networks block time servers and let the web through.
Routine ExternalController::ProbeWebPages() {
    co_await EndOfFrame();
    Http& http = GC.platform.http;
    const QString first = GC.platform.settings.Text("probe.first");
    bool connected = false;
    const Callback<Result<QByteArray>> note = [&connected](const Result<QByteArray>& page) {
        connected = bool(page);
    };

    // Each result overwrites connected, so the last fetch decides. The first page gets the full
    // limit, then 5 seconds more, and only then comes the second page.
    co_await GetWithin(http.InactivitySeconds(), http, first, note);
    if (!connected)
        co_await GetWithin(QuickProbeSeconds, http, first, note);
    if (connected)
        OwnDebug::Log("CONNECTION TRUE");
    else
        co_await GetWithin(http.InactivitySeconds(), http, GC.platform.settings.Text("probe.second"), note);
    Finish(connected);
}

void ExternalController::Finish(bool connected) {
    // The queue is emptied before the actions run, so an action that asks again starts a new check
    // instead of joining this finished one.
    const auto callers = std::exchange(callers_, {});
    if (std::ranges::any_of(callers, &Caller::showLoading))
        GC.MenuUI->VisibleLightLoading(false);
    for (const Caller& caller : callers)
        Run(connected ? caller.onSuccess : caller.onFailure);
}

} // namespace fablewick
