#include "platform/base/UserText.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace fablewick {
namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t BlackFlag = 0x1F3F4;
constexpr char32_t RightToLeftOverride = 0x202E;
constexpr char32_t PopDirectionalFormatting = 0x202C;

bool IsTag(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007F;
}

/// Invisible, and yet no format characters: the Hangul fillers and the combining grapheme joiner.
bool IsFiller(char32_t c) {
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
}

/// What Clean takes out, wherever it stands.
bool IsHidden(char32_t c) {
    if (c == u'\t' || c == u'\n')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return IsFiller(c);
    }
}

/// Printable ASCII, tabs and line feeds, which need no closer look.
bool IsPlain(const QString& text) {
    return std::ranges::all_of(
        text, [](QChar c) { return (c >= u' ' && c < u'\x7f') || c == u'\n' || c == u'\t'; });
}

bool IsPictograph(char32_t c) {
    return QChar::category(c) == QChar::Symbol_Other;
}

/// A pictograph, then perhaps its skin tone or presentation selector.
bool EndsInPictograph(const std::u32string& text) {
    auto last = std::ranges::find_if_not(text.rbegin(), text.rend(), [](char32_t c) {
        return c == 0xFE0E || c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF);
    });
    return last != text.rend() && IsPictograph(*last);
}

std::u32string CodePoints(const QString& text) {
    const QList<uint> points = text.toUcs4();
    return {points.begin(), points.end()};
}

QString FromCodePoints(const std::u32string& points) {
    return QString::fromUcs4(points.data(), qsizetype(points.size()));
}

/// Cleaned, without joiners or the marks that composing leaves over, in compatibility form; the case stays.
QString Plain(const QString& text) {
    QString plain = UserText::Clean(text);
    plain.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    plain = plain.normalized(QString::NormalizationForm_KC);
    plain.removeIf([](QChar c) {
        return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing;
    });
    return plain;
}

/// The stretches behind a right-to-left override turned round, as they are shown.
QString AsShown(const QString& text) {
    std::u32string points = CodePoints(text);
    for (auto from = points.begin();
         (from = std::find(from, points.end(), RightToLeftOverride)) != points.end();) {
        const auto to = std::find_if(from, points.end(), [](char32_t c) {
            return c == PopDirectionalFormatting || c == u'\n' ||
                   QChar::category(c) == QChar::Separator_Paragraph;
        });
        std::reverse(from, to);
        from = to;
    }
    return FromCodePoints(points);
}

/// Latin letters and the Russian ones that look like them, in the same places. Upper and lower case are
/// told apart: "Т" looks like "T", and "т" like no Latin letter.
constexpr std::u16string_view LatinTwins = u"aceopxykëABCEHKMOPTXYË";
constexpr std::u16string_view RussianTwins = u"асеорхукёАВСЕНКМОРТХУЁ";
/// Letters of other Cyrillic alphabets and of Greek, and the Latin and the Russian letters that they look
/// like; a space where they look like none.
constexpr std::u16string_view Others = u"іјѕһԁԛԝӏүІЈЅҺҮαορκχγινυΑΒΕΖΗΙΚΜΝΟΡΤΥΧ";
constexpr std::u16string_view OthersInLatin = u"ijshdqwlyIJSHYaopkxyivuABEZHIKMNOPTYX";
constexpr std::u16string_view OthersInRussian = u"              аоркху   АВЕ Н КМ ОРТУХ";
static_assert(LatinTwins.size() == RussianTwins.size() && Others.size() == OthersInLatin.size() &&
              Others.size() == OthersInRussian.size());

/// The letter of the other table that stands where the letter stands in this one; nothing for none.
std::optional<QChar> Twin(QChar letter, std::u16string_view from, std::u16string_view to) {
    const std::size_t at = from.find(letter.unicode());
    return at == from.npos || to[at] == u' ' ? std::nullopt : std::optional(QChar(to[at]));
}

bool IsRussian(QChar c) {
    return (c >= u'А' && c <= u'я') || c == u'ё' || c == u'Ё';
}

/// A word of one of the languages that the application speaks: every letter Latin, or every letter Russian.
bool IsHome(QStringView word) {
    return std::ranges::all_of(word, [](QChar c) { return c.script() == QChar::Script_Latin; }) ||
           std::ranges::all_of(word, IsRussian);
}

/// The text with each word that is not at home in one script written in Latin, then in Russian, letters;
/// nothing when there is no such word.
std::optional<std::pair<QString, QString>> Rewritten(const QString& text) {
    QString latin = text;
    QString russian = text;
    bool rewritten = false;
    for (qsizetype from = 0; from < text.size();) {
        if (!text[from].isLetter()) {
            ++from;
            continue;
        }
        qsizetype to = from;
        while (to < text.size() && text[to].isLetter())
            ++to;
        if (!IsHome(QStringView(text).sliced(from, to - from))) {
            rewritten = true;
            for (qsizetype at = from; at < to; ++at) {
                const QChar letter = text[at];
                latin[at] = Twin(letter, RussianTwins, LatinTwins)
                                .value_or(Twin(letter, Others, OthersInLatin).value_or(letter));
                russian[at] = Twin(letter, LatinTwins, RussianTwins)
                                  .value_or(Twin(letter, Others, OthersInRussian).value_or(letter));
            }
        }
        from = to;
    }
    return rewritten ? std::optional(std::pair(latin, russian)) : std::nullopt;
}

} // namespace

QString UserText::Clean(const QString& text) {
    if (IsPlain(text))
        return text;
    const std::u32string points = CodePoints(text);
    std::u32string kept;
    kept.reserve(points.size());
    for (std::size_t at = 0; at < points.size(); ++at) {
        const char32_t c = points[at];
        const char32_t next = at + 1 < points.size() ? points[at + 1] : 0;
        if (!IsHidden(c) || (c == Joiner && (IsPictograph(next) || next == 0) && EndsInPictograph(kept)) ||
            (IsTag(c) && !kept.empty() && (kept.back() == BlackFlag || IsTag(kept.back()))))
            kept += c;
    }
    return kept.size() == points.size() ? text : FromCodePoints(kept);
}

QString UserText::Visible(const QString& text) {
    if (IsPlain(text) && !text.contains(u'\n') && !text.contains(u'\t'))
        return text;
    QString shown;
    for (const char32_t c : CodePoints(text)) {
        if (IsHidden(c) || c == u'\n' || c == u'\t')
            shown += "<U+" + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u'>';
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

QString UserText::Fold(const QString& text) {
    return Plain(text).toCaseFolded();
}

QStringList UserText::SearchedForms(const QString& text) {
    QStringList forms;
    const auto add = [&forms](const QString& source) {
        const QString plain = Plain(source);
        forms += plain.toCaseFolded();
        if (const auto rewritten = Rewritten(plain))
            forms << rewritten->first.toCaseFolded() << rewritten->second.toCaseFolded();
    };
    add(text);
    if (text.contains(QChar(RightToLeftOverride)))
        add(AsShown(text));
    forms.removeDuplicates();
    return forms;
}

} // namespace fablewick
