/*
 * Writes JSON into one growing buffer, and remembers finished texts of shared records. Room makes
 * space at the end and hands out a pointer, the caller fills it, and length_ then moves past what
 * was written; bytes of text_ beyond length_ are spare. Values and keys start with BeginValue,
 * which tells from needsComma_, afterKey_ and depth_ what has to stand before them. Each Open
 * needs its Close, and each key its value, before Text hands the buffer over.
 */
#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace fablewick::Json {
namespace {

/// The longest number that to_chars writes, with room to spare.
constexpr qsizetype LongestNumber = 32;

// Anything beyond ASCII fails too, as it cannot be copied as a single byte.
bool IsPlain(char16_t c) {
    return c >= 0x20 && c <= 0x7F && c != '"' && c != '\\';
}

/// Where an escape is due, and its two-byte form when there is one.
constexpr std::string_view Special = "\"\\\n\r\t";
// In the order of Special, since String takes the letter at the index found there: the line feed
// is at 2, and so is 'n'.
constexpr std::string_view Letters = "\"\\nrt";

} // namespace

const QByteArray* TextMemo::Find(const std::shared_ptr<const void>& record) {
    const auto found = entries_.find(record.get());
    // An address that has gone to another record meanwhile is another record's; while the first lives, it
    // is still its own.
    if (found == entries_.end() || found->second.record.expired())
        return nullptr;
    found->second.asked = true;
    return &found->second.text;
}

void TextMemo::Keep(const std::shared_ptr<const void>& record, QByteArray text) {
    // Replaces the entry of a dead record whose address this one now has; a plain insert would
    // leave the old text. The entry holds the record weakly and does not keep it alive.
    entries_.insert_or_assign(record.get(), Entry{record, std::move(text)});
}

// Drops what Find has not returned since the last sweep, and clears the mark of the rest. Find
// does not mark an expired record, so its entry goes at the second sweep at the latest.
void TextMemo::Sweep() {
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = std::exchange(entry->second.asked, false) ? std::next(entry) : entries_.erase(entry);
}

Writer::Writer(Style style, qsizetype expectedSize, QByteArray buffer)
    : style_(style), text_(std::move(buffer)) {
    text_.resize(std::max<qsizetype>(expectedSize, 64));
}

QByteArray Writer::Text() {
    text_.truncate(length_);
    length_ = 0;
    return std::move(text_);
}

// The pointer is good until the next call, which may move the buffer. Growing at least twofold
// keeps copying rare: with 60 of 64 bytes used, 10 more make it 128.
char* Writer::Room(qsizetype count) {
    if (length_ + count > text_.size())
        text_.resize(std::max(text_.size() * 2, length_ + count));
    return text_.data() + length_;
}

void Writer::Append(std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), Room(qsizetype(bytes.size())));
    length_ += qsizetype(bytes.size());
}

void Writer::Open(char bracket) {
    // Comes before depth_ rises, so that the bracket is indented like its siblings.
    BeginValue();
    Append(bracket);
    ++depth_;
    needsComma_ = false;
}

void Writer::Close(char bracket) {
    // Lowered first, so that the closing bracket lines up with the line that opened it. With
    // nothing inside, needsComma_ is still false and the brackets stay together, as in [].
    --depth_;
    if (needsComma_)
        NewLine();
    Append(bracket);
    needsComma_ = true;
}

void Writer::Key(std::string_view key) {
    String(key);
    EndKey();
}

void Writer::Key(QStringView key) {
    // Quoted rather than String, which would write a null text as null under nullStrings; a key
    // must be a string.
    Quoted(key);
    EndKey();
}

void Writer::EndKey() {
    Append(':');
    if (style_.indented)
        Append(' ');
    afterKey_ = true;
}

/// The shortest text that reads back as the same number. JSON has no form for infinities and NaN.
template <class T>
void Writer::Digits(T value) {
    if constexpr (std::floating_point<T>) {
        // Written as 0, so that the document can still be parsed.
        if (!std::isfinite(value))
            value = 0;
    }
    BeginValue();
    // Taken after BeginValue, which may itself grow the buffer and leave an earlier pointer
    // dangling.
    char* start = Room(LongestNumber);
    Used(std::to_chars(start, start + LongestNumber, value).ptr);
}

void Writer::Number(std::int64_t value) {
    Digits(value);
}

void Writer::Number(std::uint64_t value) {
    Digits(value);
}

// Not widened to double: 0.1f is written as 0.1, where the double would give 0.10000000149011612.
void Writer::Number(float value) {
    Digits(value);
}

void Writer::Number(double value) {
    Digits(value);
}

void Writer::String(std::string_view utf8) {
    BeginValue();
    // At most six bytes for each one: \u00XX.
    char* out = Room(qsizetype(utf8.size()) * 6 + 2);
    *out++ = '"';
    for (const char c : utf8) {
        // Without the cast, the bytes of a non-ASCII character would be negative where char is
        // signed, and would be taken for control characters.
        if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') {
            *out++ = c;
        } else if (const auto index = Special.find(c); index != Special.npos) {
            *out++ = '\\';
            *out++ = Letters[index];
        } else {
            constexpr std::string_view hex = "0123456789abcdef";
            out = std::copy_n("\\u00", 4, out);
            *out++ = hex[c >> 4];
            *out++ = hex[c & 15];
        }
    }
    *out++ = '"';
    Used(out);
}

void Writer::String(const QString& text) {
    if (text.isNull() && style_.nullStrings)
        return Null();
    Quoted(text);
}

void Writer::Quoted(QStringView text) {
    // A saved state is mostly ASCII names, which need neither converting nor escaping.
    BeginValue();
    const qsizetype start = length_;
    // One byte a character is enough, since the loop gives up at the first that is not plain.
    char* out = Room(text.size() + 2);
    *out++ = '"';
    for (const QChar character : text) {
        if (!IsPlain(character.unicode())) {
            // The comma or line before it is written already; only the text is written again.
            length_ = start;
            // Makes the BeginValue inside String write nothing; otherwise the comma would stand
            // there twice.
            afterKey_ = true;
            const QByteArray utf8 = text.toUtf8();
            return String(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        }
        *out++ = char(character.unicode());
    }
    *out++ = '"';
    Used(out);
}

void Writer::Tree(const boost::json::value& value) {
    using boost::json::kind;
    switch (value.kind()) {
    case kind::null:
        return Null();
    case kind::bool_:
        return Bool(value.get_bool());
    case kind::int64:
        return Number(value.get_int64());
    case kind::uint64:
        return Number(value.get_uint64());
    case kind::double_:
        return Number(value.get_double());
    case kind::string:
        // Goes in as bytes, so an empty text stays a text whatever nullStrings says.
        return String(std::string_view(value.get_string()));
    case kind::array:
        Open('[');
        for (const auto& item : value.get_array())
            Tree(item);
        return Close(']');
    case kind::object:
        Open('{');
        for (const auto& member : value.get_object()) {
            Key(member.key());
            Tree(member.value());
        }
        return Close('}');
    }
}

// Adds neither quotes nor escapes, so the token must be valid JSON as it is.
void Writer::Token(std::string_view token) {
    BeginValue();
    Append(token);
}

void Writer::BeginValue() {
    // A value after a key follows it directly. In {"a":1,"b":2} the comma is written when "b"
    // begins, because 1 has set needsComma_. The root, at depth 0, starts no new line.
    if (!std::exchange(afterKey_, false)) {
        if (needsComma_)
            Append(',');
        if (depth_ > 0)
            NewLine();
    }
    needsComma_ = true;
}

void Writer::NewLine() {
    // Does nothing in the compact style, so callers need not ask. Each level is two spaces: at
    // depth 3 a line begins with six.
    if (style_.indented) {
        Append('\n');
        char* out = Room(qsizetype(depth_) * 2);
        Used(std::fill_n(out, depth_ * 2, ' '));
    }
}

} // namespace fablewick::Json
