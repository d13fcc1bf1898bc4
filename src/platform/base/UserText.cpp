#include "platform/base/UserText.h"

#include <algorithm>
#include <string>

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
    return std::ranges::all_of(text, [](QChar c) { return (c >= u' ' && c < u'\x7f') || c == u'\n' || c == u'\t'; });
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
    for (auto from = points.begin(); (from = std::find(from, points.end(), RightToLeftOverride)) != points.end();) {
        const auto to = std::find_if(from, points.end(), [](char32_t c) {
            return c == PopDirectionalFormatting || c == u'\n' || QChar::category(c) == QChar::Separator_Paragraph;
        });
        std::reverse(from, to);
        from = to;
    }
    return FromCodePoints(points);
}

/// A letter that looks like one of Latin, of Russian, or both; nothing where it is that letter itself or
/// looks like none. Upper and lower case are told apart: "Т" looks like "T", and "т" like no Latin letter.
struct LookAlike {
    char16_t letter;
    char16_t latin;
    char16_t russian;
};

constexpr LookAlike LookAlikes[] = {
    // Latin
    {u'a', 0, u'а'}, {u'c', 0, u'с'}, {u'e', 0, u'е'}, {u'o', 0, u'о'}, {u'p', 0, u'р'}, {u'x', 0, u'х'},
    {u'y', 0, u'у'}, {u'k', 0, u'к'}, {u'ë', 0, u'ё'}, {u'A', 0, u'А'}, {u'B', 0, u'В'}, {u'C', 0, u'С'},
    {u'E', 0, u'Е'}, {u'H', 0, u'Н'}, {u'K', 0, u'К'}, {u'M', 0, u'М'}, {u'O', 0, u'О'}, {u'P', 0, u'Р'},
    {u'T', 0, u'Т'}, {u'X', 0, u'Х'}, {u'Y', 0, u'У'}, {u'Ë', 0, u'Ё'},
    // Russian
    {u'а', u'a', 0}, {u'с', u'c', 0}, {u'е', u'e', 0}, {u'о', u'o', 0}, {u'р', u'p', 0}, {u'х', u'x', 0},
    {u'у', u'y', 0}, {u'к', u'k', 0}, {u'ё', u'ë', 0}, {u'А', u'A', 0}, {u'В', u'B', 0}, {u'С', u'C', 0},
    {u'Е', u'E', 0}, {u'Н', u'H', 0}, {u'К', u'K', 0}, {u'М', u'M', 0}, {u'О', u'O', 0}, {u'Р', u'P', 0},
    {u'Т', u'T', 0}, {u'Х', u'X', 0}, {u'У', u'Y', 0}, {u'Ё', u'Ë', 0},
    // Other Cyrillic
    {u'і', u'i', 0}, {u'ј', u'j', 0}, {u'ѕ', u's', 0}, {u'һ', u'h', 0}, {u'ԁ', u'd', 0}, {u'ԛ', u'q', 0},
    {u'ԝ', u'w', 0}, {u'ӏ', u'l', 0}, {u'ү', u'y', 0}, {u'І', u'I', 0}, {u'Ј', u'J', 0}, {u'Ѕ', u'S', 0},
    {u'Һ', u'H', 0}, {u'Ү', u'Y', 0},
    // Greek
    {u'α', u'a', u'а'}, {u'ο', u'o', u'о'}, {u'ρ', u'p', u'р'}, {u'κ', u'k', u'к'}, {u'χ', u'x', u'х'},
    {u'γ', u'y', u'у'}, {u'ι', u'i', 0}, {u'ν', u'v', 0}, {u'υ', u'u', 0}, {u'Α', u'A', u'А'},
    {u'Β', u'B', u'В'}, {u'Ε', u'E', u'Е'}, {u'Ζ', u'Z', 0}, {u'Η', u'H', u'Н'}, {u'Ι', u'I', 0},
    {u'Κ', u'K', u'К'}, {u'Μ', u'M', u'М'}, {u'Ν', u'N', 0}, {u'Ο', u'O', u'О'}, {u'Ρ', u'P', u'Р'},
    {u'Τ', u'T', u'Т'}, {u'Υ', u'Y', u'У'}, {u'Χ', u'X', u'Х'},
};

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
                const auto alike = std::ranges::find(LookAlikes, text[at].unicode(), &LookAlike::letter);
                if (alike == std::end(LookAlikes))
                    continue;
                if (alike->latin)
                    latin[at] = alike->latin;
                if (alike->russian)
                    russian[at] = alike->russian;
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
        if (!IsHidden(c) || (c == Joiner && IsPictograph(next) && EndsInPictograph(kept)) ||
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
