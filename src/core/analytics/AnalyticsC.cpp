// AnalyticsC: the services, the gates, user properties and prompts. The events of reading and of the
// economy are in files of their own.

#include "core/analytics/AnalyticsC.h"

#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "platform/Platform.h"

namespace fablewick {

AnalyticsC::AnalyticsC(GameController& gc, AnalyticsServices services) : GC(gc), services_(services) {}

void AnalyticsC::Init() {
    // Leaves Active false in the separate edition, so the services below are not started and
    // events behind an Active gate are dropped.
    if (GC.IsItSeparateVersion())
        return;
    Active = true;
    ActivateFacebook(true);
    services_.firstAttribution.Start(GC.platform.settings.Text("analytics.attributionToken"));
    services_.tracker.Start(GC.platform.settings.Text("analytics.trackerKey"));
    // Coming back from a pause activates again, this time without asking for the deferred link.
    connect(&GC.platform.loop, &FrameLoop::pauseChanged, this, [this](bool paused) {
        if (!paused)
            ActivateFacebook(false);
    });
}

void AnalyticsC::ActivateFacebook(bool fetchAppLink) {
    FacebookEvents& facebook = services_.facebook;
    // Once initialised, only the activation is repeated and fetchAppLink has no effect: the link
    // is requested solely in the callback of an initialisation.
    if (facebook.IsInitialized())
        return facebook.ActivateApp();
    facebook.Initialize(Bind(this, [this, &facebook, fetchAppLink] {
        facebook.ActivateApp();
        if (fetchAppLink)
            facebook.FetchDeferredAppLink(
                Bind(this, [this](const AppLinkResult& link) { GC.DeepLinkActivated(link); }));
    }));
}

bool AnalyticsC::isDebugState() const {
    // The separate edition counts as debug too, which keeps its gated events from going out.
    return GC.IsItSeparateVersion() || GC.IsDBGModeActive();
}

UserStats& AnalyticsC::Stats() const {
    return GC.DataC->Data.Stats;
}

void AnalyticsC::Send(Gate gate, const QString& name, const SerializableCustomEventParams& parameters) {
    // The two Active gates differ in the debug state: ActiveAndNotDebug stops here, while
    // ActiveThenNotDebug goes on and is held back at the next check, so its parameters still reach
    // the log. NotDebug behaves like the latter but ignores Active, and None passes both checks.
    if ((gate == Gate::ActiveThenNotDebug && !Active) || (gate == Gate::ActiveAndNotDebug && !IsReporting()))
        return;
    if (gate == Gate::None || !isDebugState())
        services_.product.CustomEvent(name, parameters.GetOriginObject());
    if (!parameters.GetOriginObject().empty())
        parameters.PrintParams();
}

void AnalyticsC::TrackToken(const char* tokenSetting, const std::optional<Payment>& revenue) {
    // The argument is the key of a setting, and the token itself is read from the settings.
    services_.firstAttribution.TrackEvent(GC.platform.settings.Text(tokenSetting), revenue);
}

void AnalyticsC::SetUserSegmentation(const QString& property, const QString& value) {
    OwnDebug::Log("SetUserSegmentation " + property + " = " + value);
    // The event is gated but the property below is set in any state. For "PlayerGender" the event
    // is named "_SegmentPlayerGender".
    Send(Gate::NotDebug, "_Segment" + property, {{"Value", value}});
    services_.product.SetUserProperty(property, value);
}

void AnalyticsC::SetFirstBookSegmentation(const QString& bookId) {
    // Checks Active alone, so a tester's debug mode does not stop these properties.
    if (!Active)
        return;
    services_.product.SetUserProperty("First book ID", bookId);
    services_.product.SetUserProperty("Fablewick bundleId", GC.platform.device.ApplicationId());
}

void AnalyticsC::UpdateAnalyticsSegmentation() {
    OwnDebug::Log("UpdateAnalyticsSegmentation");
    // An unset gender is skipped, so no empty value is written as a property.
    if (!Stats().PlayerGender.isEmpty())
        SetUserSegmentation("PlayerGender", Stats().PlayerGender);
    SetUserSegmentation("PlayerLanguage", Localiz::CurrentLanguage());
    GC.ABC->UpdateAnalyticsSegments();
}

void AnalyticsC::SendAndroidRateEvent(int mark) {
    Send(Gate::ActiveThenNotDebug, "AndroidRateWindow", {{"Mark", mark}});
}

void AnalyticsC::SendPrimaryAskRateEvent(bool result, int chapterN) {
    Send(Gate::ActiveThenNotDebug, "AskRateWindow", {{"Result", result}, {"ChapterN", chapterN}});
}

void AnalyticsC::SendMeasureNotificationsEvent(bool enabled, bool allowed, const QString& windowType) {
    Send(Gate::ActiveThenNotDebug, "MeasureNotifications",
         {{"WindowType", windowType}, {"Enabled", enabled}, {"Allowed", allowed}});
}

void AnalyticsC::AskGenderEvent() {
    // Has no parameters, so in the debug state it is neither sent nor logged.
    Send(Gate::NotDebug, "Ask gender");
}

} // namespace fablewick
