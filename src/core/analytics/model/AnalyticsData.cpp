#include "core/analytics/model/AnalyticsData.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

namespace fablewick {

ChapterAnalyticsData::ChapterAnalyticsData(const QString& bookId, const QString& version, int chapterN,
                                           const std::vector<QString>& currencies)
    : UniqueID(bookId), Identifier(Format("{0}-{1}-v{2}", bookId, chapterN, version)) {
    for (const QString& currency : currencies)
        EarnedCurrencies[currency] = SpentCurrencies[currency] = 0;
}

void ChapterAnalyticsData::ChangeCurrency(const QString& variable, int amount) {
    int& earned = EarnedCurrencies[variable];
    int& spent = SpentCurrencies[variable];
    int& flow = amount < 0 ? spent : earned;
    flow = Saturate<int>(flow + std::abs(std::int64_t(amount)));
}

void ChapterAnalyticsData::RestartChapter() {
    for (Amounts* amounts : {&EarnedCurrencies, &SpentCurrencies}) {
        for (auto& [name, amount] : *amounts) {
            if (!name.contains("Keys") && !name.contains("Premium"))
                amount = 0;
        }
    }
}

ChapterAnalyticsData::Amounts ChapterAnalyticsData::GetSpentResources() const {
    Amounts spent = SpentCurrencies;
    spent["Duration"] = Saturate<int>(std::ceil(Duration));
    return spent;
}

} // namespace fablewick
