#pragma once

#include "story/graph/AJLinkerMeta.h"
#include "story/graph/AJObj.h"
#include "story/graph/StoryScript.h"

#include <functional>
#include <memory>

namespace fablewick {

enum class EDialogChoiceType { Normal, WithTimer };
enum class EChoiceEntryType { Normal, WithCondition, WithPrice, WithMultiCondition };
enum class EChoiceEntryPriceType { Minus, Plus };

/// A plain answer. Entries are judged once, when their choice is built.
struct ChoiceEntry {
    explicit ChoiceEntry(QString text, EChoiceEntryType type = EChoiceEntryType::Normal)
        : Text(std::move(text)), Type(type) {}
    virtual ~ChoiceEntry() = default;

    virtual bool IsAllowed() const { return true; }

    /// The entry as that kind; null when it is of another.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    QString Text;
    EChoiceEntryType Type;
};

/// Open to a hero whose stat passes a test, such as "strength > 4".
struct ChoiceEntryWithCondition : ChoiceEntry {
    ChoiceEntryWithCondition(QString text, const QString& condition, const StoryVariables& variables);

    bool IsAllowed() const override { return CompareResult; }

    int CompareValue = 0;
    int CompareDisplayValue = 0; ///< The nearest value that passes, for the button.
    QString CompareCurrency;     ///< In lower case, as written.
    EChoiceEntryCompareType CompareType = EChoiceEntryCompareType::Equal;
    bool CompareResult = false;
    bool BadParse = false;
};

/// Costs or gives something, such as "premium -= 10". The branch's own instruction does the charging.
struct ChoiceEntryWithPrice : ChoiceEntry {
    ChoiceEntryWithPrice(QString text, const QString& condition, const StoryVariables& variables,
                         float premiumMultiplier);

    bool IsAllowed() const override { return EnoughResources; }
    bool IsInDiamonds() const { return PriceCurrency.compare(u"premium", Qt::CaseInsensitive) == 0; }
    bool IsInKeys() const { return PriceCurrency.compare(u"keys", Qt::CaseInsensitive) == 0; }

    int PriceValue = 0;
    QString PriceCurrency; ///< "premium", "keys" or a currency of the book.
    EChoiceEntryPriceType DiffType = EChoiceEntryPriceType::Minus;
    bool EnoughResources = false;
    bool BadParse = false;
};

/// DialogChoice builds none of these: of several clauses it keeps the first.
struct ChoiceEntryWithMultiCondition : ChoiceEntry {
    explicit ChoiceEntryWithMultiCondition(QString text)
        : ChoiceEntry(std::move(text), EChoiceEntryType::WithMultiCondition) {}

    bool IsAllowed() const override { return CompareResult; }

    bool OrMode = false;
    bool BadParse = false;
    bool CompareResult = false;
    std::vector<ChoiceEntryWithCondition> SubEntries;
};

/// What the entries of a choice are read and judged against.
struct ChoiceContext {
    std::function<QString(const QString& key)> bookText;
    const StoryVariables& variables;
    float premiumMultiplier = 1;
};

/// A choice ready to show: one entry for each branch.
struct DialogChoice {
    DialogChoice(QString rootTechId, const AJBranches& branches, const QString& playerName,
                 QString speakerLocalizedName, AJMetaCharacterData speaker, const ChoiceContext& context);

    QString RootTechID; ///< The technical name of the line that the choice follows.
    QString MenuText;   ///< The question above the entries.
    AJMetaCharacterData SpeakerData;
    QString SpeakerName;
    QString SpeakerLocalizedName;
    EDialogChoiceType Type = EDialogChoiceType::Normal;
    std::vector<std::shared_ptr<const ChoiceEntry>> Entries;
};

/// The step that stage directions such as "t12;" mark.
std::optional<int> TutorialMark(QString stageDirections);

} // namespace fablewick
