/*
 * Declares the window that sells missing keys or diamonds, with the state that ties an offer to
 * the purchase that follows it.
 */
#pragma once

#include "reader/screen/ReaderContext.h"

namespace fablewick {

class UIBookInfo;
struct InAppData;

/// Sells the one pack of keys or diamonds that gets the player past a choice, an outfit or a chapter's end.
class BuyWindow {
public:
    BuyWindow(ReaderContext& context, UIBookInfo& screen);

    // An id of -1 stands for the end of a chapter. needValue is the full price, not the shortfall,
    // and matters for diamonds alone.
    void ShowBuyPremiumWindow(bool diamond, int id, int needValue);
    void HideBuyPremiumWindow(bool cancel);
    void SuccessPurchaseHandler(bool diamonds, int count);
    void FailedPurchaseHandler();

private:
    static constexpr int ForChapterEnd = -1;

    // May return null, so the caller has to check.
    const InAppData* PackFor(bool diamond, int needValue) const;
    void ExplainKeys();
    void Explain(const QString& text, int fontSize, qreal lineSpacing, const QString& cancelKey, qreal iconY);
    void AcceptBuyPremiumWindow();
    void ShowInformationWindow(const QString& text);
    void CloseinformationWindow() { SmallWindowTF.SetActive(false); }

    // The order of the fields matters: initialisers further down use fields declared above them,
    // first context_, then parts_, then the two window nodes that the labels are looked up in.
    ReaderContext& context_;
    GameController& GC = context_.GC;
    BookController& DC = context_.DC;
    UIBookInfo& screen_;
    PartFinder& parts_ = context_.parts;

    Node& BuyResWindowTF = parts_.Need(context_.WindowsRoot, "BuyResWindow");
    Label& explanation_ = parts_.Text(BuyResWindowTF, "Text1");
    Label& cancelText_ = parts_.Text(BuyResWindowTF, "SmallButtonLeft/Button/Text");
    Label& priceText_ = parts_.Text(BuyResWindowTF, "SmallButtonRight/Button/Text");
    Label& count_ = parts_.Text(BuyResWindowTF, "PremiumCount");
    Picture& packIcon_ = parts_.Image(BuyResWindowTF, "KeyIcon");
    Node& SmallWindowTF = parts_.Need(context_.WindowsRoot, "SmallWindow");
    Label& information_ = parts_.Text(SmallWindowTF, "Text");

    bool BuyPremiumDiamondMode = false;
    int BuyPremiumItemGameID = 0;
    /// The choice entry or outfit to retry after the purchase.
    int BuyPremiumWindowChoiceID = ForChapterEnd;
};

} // namespace fablewick
