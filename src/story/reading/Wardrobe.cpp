/*
 * Turns the flow's current branches into a list of outfits, and an accepted outfit back into the
 * branch at the same position. The list also tells whether a wardrobe is open, so emptying it and
 * closing the screen go together.
 */
#include "story/reading/Wardrobe.h"

#include "reader/UIBookInfo.h"
#include "story/model/DialogChoice.h"
#include "story/reading/Reading.h"

namespace fablewick {
namespace {

/// "Dress/2" is outfit 2. Any text without a number stands for the one that the hero wears.
int OutfitOf(const QString& menuText) {
    if (menuText.contains(u"Current") || !menuText.contains(u'/'))
        return -1;
    return menuText.section(u'/', 1, 1).toInt();
}

} // namespace

void Wardrobe::BuildWardrobe() {
    const AJBranches& branches = R.dispatch.Branches();
    const auto choice = R.choices.Build();
    BuildedWardrobe.clear();
    for (size_t i = 0; i < branches.size(); ++i) {
        // Entries and branches must run in parallel, as one index serves both. An entry without a
        // price gets -1.
        const auto* price = choice->Entries[i]->As<ChoiceEntryWithPrice>();
        BuildedWardrobe.push_back({.PriceInPremium = price ? price->PriceValue : -1,
                                   .ClothID = OutfitOf(R.BookText(branches[i]->Properties.MenuText))});
    }
    R.Screen().BuildWardrobe(BuildedWardrobe);
}

void Wardrobe::Accept(int choiceN) {
    // The cast turns a negative number into a huge one, so this also rejects -1, and any number
    // while no wardrobe is open.
    if (size_t(choiceN) >= BuildedWardrobe.size())
        return;
    const WardrobeEntry outfit = BuildedWardrobe[choiceN];
    if (outfit.IsItPremium() && R.flow.GetVariableValueByName(DiamondsVariable) < outfit.PriceInPremium) {
        // Hidden but not dismissed: the outfits stay listed, so the same one can be accepted
        // later. A balance equal to the price is enough.
        R.Screen().WardrobeSetVisibility(false);
        R.Screen().ShowBuyPremiumWindow(true, choiceN, outfit.PriceInPremium);
        return;
    }
    CloseWardrobe(choiceN);
}

void Wardrobe::CloseWardrobe(int choiceN) {
    // Closed before the story moves, since the branch may open another wardrobe, which a later
    // Dismiss would take away.
    Dismiss();
    R.Advance([&] { R.dispatch.TakeBranch(choiceN); });
}

void Wardrobe::Dismiss() {
    if (!std::exchange(BuildedWardrobe, {}).empty())
        R.Screen().WardrobeClose();
}

} // namespace fablewick
