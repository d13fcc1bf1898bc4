#include "core/analytics/EngagementController.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/net/TimersController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/LocalizController.h"
#include "menu/MenuUIController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/json/Json.h"
#include "story/catalogue/AvailableBookInfo.h"
#include "story/catalogue/BookPreviewInfo.h"

namespace fablewick {
namespace {

constexpr std::size_t SessionsKept = 5;
constexpr float SessionStep = 5;
constexpr double ShortestPass = 600;
constexpr int ChaptersForWelcome = 10;

/// A time with a zone becomes local time; one without is local time already.
std::optional<DateTime> LocalTimeOf(const QString& text, const Clock& clock) {
    const QDateTime zoned = QDateTime::fromString(text, Qt::ISODate);
    if (zoned.isValid() && zoned.timeSpec() != Qt::LocalTime)
        return clock.ToLocal(DateTime::FromUnixMilliseconds(zoned.toMSecsSinceEpoch()));
    return ParseCatalogueDate(text);
}

} // namespace

void EngagementController::Init(std::vector<UserSessionData>& sessions) {
    SessionsData = &sessions;
    BeginSession();
    connect(GC.DataC, &SaveLoadSystem::stateReplaced, this, &EngagementController::BeginSession);
    connect(&GC.platform.stage, &Stage::keyReleased, this, [this](int key) {
        if (key == Qt::Key_N && GC.platform.settings.Flag("tester"))
            FDP_Timer = 0;
    });
}

void EngagementController::BeginSession() {
    SessionsData->push_back({GC.platform.clock.LocalNow()});
    if (SessionsData->size() > SessionsKept)
        SessionsData->erase(SessionsData->begin(), SessionsData->end() - SessionsKept);
    OwnDebug::Log("!! SESSIONS : ");
    for (std::size_t i = 0; i < SessionsData->size(); ++i)
        OwnDebug::Log(QString::number(i) + ": " + Json::Write((*SessionsData)[i]));
}

DateTime EngagementController::CalculateBestNotificationTime() const {
    if (!SessionsData || SessionsData->empty())
        return {};
    return std::ranges::max_element(*SessionsData, {}, &UserSessionData::Duration)->StartDT -
           TimeSpan::FromSeconds(30);
}

void EngagementController::Update(float deltaTime) {
    if (!SessionsData)
        return;
    if (!GC.platform.loop.IsPaused() && !SessionsData->empty() && (IncrSessionTimeTimer -= deltaTime) <= 0) {
        SessionsData->back().Duration += SessionStep;
        IncrSessionTimeTimer = SessionStep;
    }
    if (IsFDPActive() && (FDP_Timer -= deltaTime) <= 0)
        FinishFDPMode();
}

void EngagementController::CheckFDPData(const std::vector<ServerFDPData>& periods) {
    GC.TimersC->GetRealUTCTime(Bind(this, [this, periods](std::int64_t ticks) {
        if (ticks != TimersController::NoTime)
            FindPeriod(periods, ticks);
        if (!IsFDPActive())
            Log::Info("There is no active FDP");
    }));
}

void EngagementController::FindPeriod(const std::vector<ServerFDPData>& periods, std::int64_t utcTicks) {
    const Clock& clock = GC.platform.clock;
    const DateTime now = clock.ToLocal({utcTicks});
    for (const ServerFDPData& period : periods) {
        const auto start = LocalTimeOf(period.UTC_StartTime, clock);
        const auto end = LocalTimeOf(period.UTC_EndTime, clock);
        if (!start || !end) {
            OwnDebug::LogWarning("Skipped a free day pass with unreadable times: " + period.BookID);
        } else if (*start <= now && now < *end) {
            if (const double left = (*end - now).TotalSeconds();
                left > ShortestPass && !period.BookID.isEmpty())
                ActivateFDPMode(period.BookID, left, period.UTC_StartTime);
            return;
        }
    }
}

void EngagementController::ActivateFDPMode(const QString& bookId, double secondsLeft,
                                           const QString& startText) {
    FDP_Book = bookId;
    FDP_Timer = secondsLeft;
    const auto book = GC.ServerM->getBookInfoByID(bookId);
    if (!book)
        return;

    Preferences& preferences = *GC.platform.preferences;
    const QString welcomed = bookId + startText;
    if (preferences.GetInt(welcomed) == 0 && GC.DataC->Data.Stats.TotalChaptersCount >= ChaptersForWelcome) {
        GC.MenuUI->FDP_UI->OpenWelcomeFDPWindow(book->PreviewInfo.GetPreviewCover(),
                                                GC.LocalizC->GetBookName(bookId));
        preferences.SetInt(welcomed, 1);
    }
    GC.MenuUI->ReloadGenresList();
    Log::Info(Format("ActivateFDPMode {0} {1}", bookId, secondsLeft));
}

void EngagementController::FinishFDPMode() {
    FDP_Book = "";
    FDP_Timer = 0;
    GC.MenuUI->FDP_UI->FinishFDP();
}

int EngagementController::GetFDPTimer() const {
    return Saturate<int>(std::ceil(FDP_Timer));
}

} // namespace fablewick
