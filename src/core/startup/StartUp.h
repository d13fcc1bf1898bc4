#pragma once

#include <QString>
#include <memory>

namespace fablewick {

class GameController;
struct HardOffers_ABData;
struct ServerStoriesJSONData;

/// The start-up chain. Its steps stand here in their order; each is called back by the one before.
class StartUp {
public:
    explicit StartUp(GameController& gc) : GC(gc) {}

    void StartMainCycle();
    bool IsOver() const { return over_; }

private:
    void CheckInternet();
    void FetchCatalogue();
    void ReadCatalogue();
    void LoadPlayer();
    void StartModules();
    void BuildMenu();
    void ResumeReading();
    void OfferFirstStory();
    void ShowVIPNoticeIfDue();

    void InitHOM_Module(const HardOffers_ABData& offers);
    /// The id of a variant, or "None"; empty when the catalogue offers nothing to choose.
    QString ChooseHardOffersVariant(const HardOffers_ABData& offers) const;
    bool IsInCalendarGroup() const;
    void SetProgress(float level) const;

    GameController& GC;
    /// The modules keep pointing into the first catalogue when a later one is read.
    std::shared_ptr<const ServerStoriesJSONData> catalogue_;
    bool over_ = false;
};

} // namespace fablewick
