/*
 * Walks a JSON tree from outside, either to look for a value past its limit or to clean the texts
 * in place. Oversized only reads: it goes depth first through Check, carries each key down to the
 * value under it and stops at the first breach. CleanTexts goes through the whole tree, rewrites
 * the texts that cleaning changes and counts them in the Cleaned that it returns.
 */
#include "platform/json/FieldLimits.h"

#include "platform/base/Format.h"
#include "platform/base/UserText.h"

#include <boost/json.hpp>

namespace fablewick::Json {
namespace {

/// Enough to recognise a field by in the log.
constexpr qsizetype ShownBytes = 24;

// Points into the caller's span, so it lasts no longer than that does. Null sends a text to the
// general limit.
const FieldLimit* LimitOf(std::string_view key, const FieldLimits& limits) {
    const auto named = std::ranges::find(limits.named, key, &FieldLimit::key);
    return named != limits.named.end() ? &*named : nullptr;
}

/// The start of a text, as it may go into the log.
QString Shown(std::string_view text) {
    // The cut counts bytes and may split a character, whose remains become a replacement
    // character. Characters below the space are blanked, so that a line feed in a value starts no
    // new line in the log.
    QString start = QString::fromUtf8(text.data(), std::min(qsizetype(text.size()), ShownBytes));
    std::ranges::replace_if(
        start, [](QChar c) { return c < u' '; }, u' ');
    return start;
}

QString Check(const Value& value, std::string_view key, const FieldLimits& limits) {
    const FieldLimit* limit = LimitOf(key, limits);
    // A key is the sender's too, and may be as long as it likes.
    const QString name = qsizetype(key.size()) <= ShownBytes ? Shown(key) : Shown(key) + "...";
    if (value.is_string()) {
        const boost::json::string& text = value.get_string();
        const std::size_t most = limit ? limit->most : limits.otherTexts;
        if (text.size() <= most)
            return {};
        QString line = Format("{0} is {1} bytes long, above {2}", name, quint64(text.size()), quint64(most));
        if (!limit || !limit->secret)
            line += Format(", beginning \"{0}\"", Shown(text));
        return line;
    }
    if (value.is_array()) {
        const Array& items = value.get_array();
        if (limit && items.size() > limit->most)
            return Format("{0} has {1} items, above {2}", name, quint64(items.size()), quint64(limit->most));
        // Items take the list's key and so its limit once more: with most at 10, a list may have
        // 10 items, and each text directly in it 10 bytes. Objects in the list are checked by
        // their members' own keys.
        for (const Value& item : items) {
            if (QString found = Check(item, key, limits); !found.isEmpty())
                return found;
        }
    }
    if (value.is_object()) {
        for (const auto& member : value.get_object()) {
            if (QString found = Check(member.value(), member.key(), limits); !found.isEmpty())
                return found;
        }
    }
    return {};
}

/// Printable ASCII, tabs and line feeds: most texts, pictures in Base64 and tokens, which need no cleaning.
bool IsPlain(std::string_view text) {
    // Bytes of a non-ASCII character fail whether char is signed (below the space) or unsigned
    // (above 0x7f).
    return std::ranges::all_of(text,
                               [](char c) { return (c >= ' ' && c < '\x7f') || c == '\n' || c == '\t'; });
}

void Clean(Value& value, Cleaned& cleaned) {
    if (value.is_string()) {
        boost::json::string& text = value.get_string();
        if (IsPlain(text))
            return;
        const QString arrived = QString::fromUtf8(text.data(), qsizetype(text.size()));
        const QString clean = UserText::Clean(arrived);
        if (clean == arrived)
            return;
        // Reached only when cleaning changed the text; a count still at 0 marks the first one.
        if (cleaned.texts++ == 0)
            cleaned.first = arrived;
        const QByteArray bytes = clean.toUtf8();
        text.assign(bytes.constData(), std::size_t(bytes.size()));
    } else if (value.is_array()) {
        for (Value& item : value.get_array())
            Clean(item, cleaned);
    } else if (value.is_object()) {
        for (auto& member : value.get_object())
            Clean(member.value(), cleaned);
    }
}

} // namespace

Cleaned CleanTexts(Value& tree) {
    Cleaned cleaned;
    Clean(tree, cleaned);
    return cleaned;
}

QString Oversized(const Value& tree, const FieldLimits& limits) {
    return Check(tree, {}, limits);
}

} // namespace fablewick::Json
