#include "platform/base/Format.h"

#include <algorithm>

namespace fablewick {
namespace {

std::optional<QString> FillPlaceholder(QStringView placeholder, const FormatArgs& args, PluralRule plural) {
    const qsizetype colon = placeholder.indexOf(u':');
    bool isNumber = false;
    const uint index = (colon < 0 ? placeholder : placeholder.first(colon)).toUInt(&isNumber);
    if (!isNumber || index >= args.size())
        return std::nullopt;

    const QStringView style = colon < 0 ? QStringView() : placeholder.sliced(colon + 1);
    if (style.contains(u'|')) {
        const QList<QStringView> forms = style.split(u'|');
        const auto number = args[index].Integer();
        const qsizetype form = number ? plural(*number) : forms.size() - 1;
        return forms[std::clamp<qsizetype>(form, 0, forms.size() - 1)].toString();
    }
    const int digits = style.startsWith(u'D') ? style.sliced(1).toShort() : int(style.count(u'0'));
    return args[index].Text(digits);
}

} // namespace

int OneOrOther(long long number) {
    return number == 1 ? 0 : 1;
}

std::optional<long long> FormatArg::Integer() const {
    if (!integer_)
        return std::nullopt;
    return text_.toLongLong();
}

QString FormatArg::Text(int minimumDigits) const {
    if (!integer_)
        return text_;
    if (text_.startsWith(u'-'))
        return u'-' + text_.sliced(1).rightJustified(minimumDigits, u'0');
    return text_.rightJustified(minimumDigits, u'0');
}

std::optional<QString> TryFormat(QStringView format, const FormatArgs& args, PluralRule plural) {
    QString result = "";
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'{' && c != u'}') {
            result += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            result += format[i++];
        } else {
            const qsizetype end = c == u'{' ? format.indexOf(u'}', i) : -1;
            const auto text =
                end < 0 ? std::nullopt : FillPlaceholder(format.sliced(i + 1, end - i - 1), args, plural);
            if (!text)
                return std::nullopt;
            result += *text;
            i = end;
        }
    }
    return result;
}

} // namespace fablewick
