// AnalyticsC: the tutorial, chapters, premium choices and leaving a book.

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "platform/json/Json.h"
#include "story/model/LoadBookException.h"

namespace fablewick {
namespace {

using TutorialState = ProductAnalytics::TutorialState;

constexpr int MiddleOfTutorial = 50;
constexpr int EndOfTutorial = 100;

void LogChapter(const QString& heading, const ChapterAnalyticsData& chapter) {
    OwnDebug::Log(heading + Json::Write(chapter));
    for (const EventResources& amounts : {chapter.GetEarnedResources(), chapter.GetSpentResources()}) {
        QString line;
        for (const auto& [name, amount] : amounts)
            line += Format("{0} = {1}\n", name, amount);
        OwnDebug::Log(line);
    }
}

PlayerLeftBookInfo FillLeftBookInfo(const UserStats& stats, const QString& newBook) {
    return {stats.LastOpenedStoryID, stats.LastOpenedChapterN, stats.LastPhraseTechId, newBook};
}

} // namespace

void AnalyticsC::BeginTutorial() {
    if (IsReporting())
        services_.product.Tutorial(TutorialState::Start);
}

void AnalyticsC::SendTutorialStep(int step) {
    if (!IsReporting())
        return;
    OwnDebug::LogFormat("SendTutorialStep {0}", step);
    services_.product.TutorialStep(step);
    if (step == EndOfTutorial)
        FinishTutorial();
    else if (step == MiddleOfTutorial)
        services_.facebook.LogAppEvent("MiddleOfTutorialIsPassed");
}

void AnalyticsC::FinishTutorial() {
    if (!Active)
        return;
    if (!isDebugState())
        services_.product.Tutorial(TutorialState::Finish);
    GC.DataC->FinishTutorial();
    services_.facebook.LogAppEvent("fb_mobile_tutorial_completion");
}

void AnalyticsC::BreakTutorial() {
    if (!Active)
        return;
    if (!isDebugState())
        services_.product.Tutorial(TutorialState::Skipped);
    GC.DataC->FinishTutorial();
}

void AnalyticsC::StartChapterPassing(const ChapterAnalyticsData& chapter) {
    LogChapter("!!! StartChapterPassing ", chapter);
    if (!IsReporting())
        return;
    const QString begin = chapter.Identifier + "_begin";
    services_.product.StartProgression(begin, {}, {});
    services_.product.EndProgression(begin, true, {}, {});
    services_.product.StartProgression(chapter.Identifier, chapter.GetEarnedResources(),
                                       chapter.GetSpentResources());
}

void AnalyticsC::FinishChapterPassing(const ChapterAnalyticsData& chapter, bool completed) {
    if (!Active)
        return;
    LogChapter(Format("!!! FinishChapterPassing {0}", completed), chapter);
    if (!isDebugState())
        services_.product.EndProgression(chapter.Identifier, completed, chapter.GetEarnedResources(),
                                         chapter.GetSpentResources());
}

void AnalyticsC::TesterFinishedChapter(const QString& bookId, int chapterN, int duration, int chaptersCount) {
    Send(Gate::None, "TesterFinishedChapter",
         {{"BookID", bookId},
          {"ChapterN", chapterN},
          {"Duration", duration},
          {"ChaptersCount", chaptersCount}});
}

void AnalyticsC::FinishStory() {
    constexpr const char* milestones[] = {"analytics.event.story1", "analytics.event.story2",
                                          "analytics.event.story3"};
    if (!Active)
        return;
    services_.facebook.LogAppEvent("fb_mobile_achievement_unlocked",
                                   {{"fb_description", "Player finished a story"}});
    if (const int stories = Stats().TotalStoriesCount; stories >= 1 && stories <= std::ssize(milestones))
        TrackToken(milestones[stories - 1]);
}

void AnalyticsC::JustCount_FinishChapter() {
    services_.facebook.LogAppEvent(
        "fb_mobile_level_achieved",
        {{"fb_description", "Player passed the chapter"}, {"fb_level", Stats().TotalChaptersCount}});
}

void AnalyticsC::RegisterPremiumChoiceAnalyze(const QString& bookId, const QString& binVersion,
                                              const QString& rootTechId,
                                              const std::vector<std::pair<QString, int>>& currencies) {
    if (!Active)
        return;
    OwnDebug::Log("!!! RegisterPremiumChoiceAnalyze ");
    ActivePremiumChoiceData =
        SerializableCustomEventParams{{"BookID", bookId},
                                      {"BookVersion", Localiz::OptimizeBinVersionToAnalytics(binVersion)},
                                      {"RootTechID", rootTechId}};
    for (const auto& [variable, value] : currencies)
        ActivePremiumChoiceData->AddParam(variable, value);
}

bool AnalyticsC::IsWaitingForFinishPremiumChoice() const {
    const bool isPremiumChoiceActive = ActivePremiumChoiceData.has_value();
    OwnDebug::LogFormat("!!! IsWaitingForFinishPremiumChoice {0}", isPremiumChoiceActive);
    return isPremiumChoiceActive;
}

void AnalyticsC::FinishPremiumChoice(int result) {
    if (!Active)
        return;
    OwnDebug::LogFormat("!!! FinishPremiumChoice {0}", result);
    if (auto parameters = std::exchange(ActivePremiumChoiceData, std::nullopt)) {
        parameters->AddParam("PremiumHasChosen", result);
        Send(Gate::NotDebug, "MadePremiumChoice", *parameters);
    }
}

void AnalyticsC::SendMCSPlayerContinuedBook(const QString& bookId, int nextChapterN) {
    if (isDebugState())
        return;
    MCS_WaitForPlayerEnterChapter = true;
    MCS_BookID = bookId;
    MCS_ChapterN = nextChapterN;
    OwnDebug::Log("MCS_PlayerContinuedBook");
    Send(Gate::NotDebug, "MCS_PlayerContinuedBook", {{"BookID", bookId}, {"NextChapterN", nextChapterN}});
}

void AnalyticsC::SendMCSPlayerEnterChapter(const QString& bookId, int chapterN) {
    if (isDebugState())
        return;
    if (!std::exchange(MCS_WaitForPlayerEnterChapter, false) || bookId != MCS_BookID ||
        chapterN != MCS_ChapterN)
        return;
    OwnDebug::Log("MCS_PlayerEnterChapter");
    Send(Gate::NotDebug, "MCS_PlayerEnterChapter",
         {{"BookID", bookId}, {"CurChapterN", chapterN}, {"TotalChaptersCount", Stats().TotalChaptersCount}});
}

void AnalyticsC::SendLeftBookEvent(EPlayerLeftBookType type, const UserStats& stats, const QString& newBook) {
    constexpr const char* names[] = {"PlayerLeftAppInTheMOC", "PlayerLeftStoryInTheMOC",
                                     "PlayerChangedStoryInTheMOC"};
    const PlayerLeftBookInfo info = FillLeftBookInfo(stats, newBook);
    SerializableCustomEventParams parameters{{"StoryID", info.StoryID},
                                             {"CurrentChapterN", info.CurrentChapterN},
                                             {"LastPhraseTechID", info.LastPhraseTechID}};
    if (type == EPlayerLeftBookType::PlayerChangedStoryInTheMOC)
        parameters.AddParam("NewBook", info.NewBook);
    Send(Gate::ActiveThenNotDebug, names[int(type)], parameters);
}

void AnalyticsC::SendNegativeVariableEvent(const QString& storyId, const QString& storyVersion,
                                           const QString& lastPhraseTechId, const QString& variableName,
                                           int variableValue) {
    Send(Gate::NotDebug, "NegativeVariable",
         {{"StoryID", storyId},
          {"StoryVersion", storyVersion},
          {"LastPhraseTechID", lastPhraseTechId},
          {"VariableName", variableName},
          {"VariableValue", variableValue}});
}

void AnalyticsC::SendBookLoadSolverEvent(const LoadBookException& failure) {
    Send(Gate::NotDebug, "LoadBookSolverEvent",
         {{"BookID", failure.BookID},
          {"ChapterN", failure.ChapterN},
          {"ObjectName", failure.ObjectName},
          {"Message", failure.Message},
          {"Type", NameOf(failure.Type)}});
}

} // namespace fablewick
