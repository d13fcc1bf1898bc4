#include "economy/hardoffers/model/HardOffers_ProfitText.h"

#include "core/texts/Localiz.h"
#include "platform/base/Numbers.h"

#include <QRegularExpression>

namespace fablewick::HardOffers_ProfitText {
namespace {

/// How the words of a label are set: one to each place.
struct Layout {
    const char* format;
    int places;
};

constexpr Layout profitTextFormat_ru{"<voffset=-1.3em><line-height=140%><size=100%>{0}\n<line-height=80%><"
                                     "size=200%>{1}\n<size=100%>{2}\n </voffset>",
                                     3};
constexpr Layout profitTextFormat_ru2{
    "<line-height=120%>{0}\n<line-height=80%><size=140%>{1}<size=90%> {2}\n{3}\n ", 4};
constexpr Layout profitTextFormat_en{
    "<voffset=-1.3em><line-height=80%><size=150%>{0}\n<size=100%>{1}</voffset>", 2};
constexpr Layout profitTextFormat_en2{"<line-height=70%>{0}<size=70%>\n{1}", 2};

/// A label centres and spaces its lines by itself, and takes sizes in units.
QString ForLabel(QString markup, int fontSize) {
    static const QRegularExpression placing("</?(voffset|line-height)[^>]*>");
    static const QRegularExpression percent(R"(<size=(\d+)%>)");
    markup.remove(placing);
    for (auto size = percent.match(markup); size.hasMatch(); size = percent.match(markup))
        markup.replace(size.captured(), Format("<size={0}>", fontSize * size.captured(1).toInt() / 100));
    return markup.trimmed();
}

QString Set(const QString& text, Layout layout, int fontSize) {
    // A short translation leaves places empty; the last place takes all that is left of a long one.
    FormatArgs words;
    for (int place = 0; place < layout.places; ++place)
        words.emplace_back(text.section(u' ', place, place + 1 < layout.places ? place : -1));
    return ForLabel(TryFormat(QString(layout.format), words).value_or(text), fontSize);
}

} // namespace

QString GetProfitText(float profit, int fontSize) {
    if (!std::isfinite(profit) || profit <= 0)
        return {};
    const bool russian = Localiz::CurrentLanguage() == Localiz::ru;
    if (profit > 0.5f)
        return Set(Localiz::G("ProfitLessOne_Text", {RoundToInt((1 / profit - 1) * 100)}),
                   russian ? profitTextFormat_ru : profitTextFormat_en, fontSize);

    const int times = Saturate<int>(std::ceil(1 / profit));
    // "в 3 раза", but "в 12 раз": twelve to fourteen take the many form, whatever their last digit.
    const bool few = times % 10 >= 2 && times % 10 <= 4 && times % 100 / 10 != 1;
    return Set(Localiz::G(few ? "ProfitMoreOne_v2_Text" : "ProfitMoreOne_v1_Text", {times}),
               russian ? profitTextFormat_ru2 : profitTextFormat_en2, fontSize);
}

} // namespace fablewick::HardOffers_ProfitText
