/*
 * Turns JSON bytes into a tree of values and gives the record templates of the header the pieces
 * that they read with. Parse takes a whole text, Parser takes pieces through Feed and then one
 * Finish; both drop a leading byte order mark and share one nesting limit. ReadValue goes down the
 * tree with Member, ReadScalar and ReadKey, and one Mismatch passes through all those calls: it
 * holds the entry budget and, after a failure, what was expected and the path to it.
 */
#include "platform/json/Json.h"

#include "platform/base/Format.h"

#include <QStringDecoder>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/stream_parser.hpp>

#include <cfloat>

namespace fablewick::Json {

namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

boost::json::parse_options Options() {
    boost::json::parse_options options;
    // The functions that walk a tree call themselves once per level, so this also bounds how deep
    // they go in a parsed one.
    options.max_depth = 128;
    return options;
}

Error Unreadable(const boost::json::error_code& error) {
    return Error{"Unreadable JSON: " + QString::fromStdString(error.message())};
}

/// What a JSON text holds, whole. A leading byte order mark inside a string is a character of the text;
/// QString::fromUtf8 would drop it, and the text would lose one at each reading.
QString FromUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

Result<Value> Parse(QByteArrayView text) {
    if (text.startsWith(ByteOrderMark))
        text = text.sliced(ByteOrderMark.size());
    boost::json::error_code error;
    Value value = boost::json::parse({text.data(), std::size_t(text.size())}, error, {}, Options());
    if (error)
        return Unreadable(error);
    return value;
}

// The parser gets the resource as a bare pointer and does not own it. tree_ is declared before
// parser_ and is therefore destroyed after it.
Parser::Parser()
    : tree_(std::make_unique<boost::json::monotonic_resource>()),
      parser_(std::make_unique<boost::json::stream_parser>(boost::json::storage_ptr(), Options())) {
    // Memory that is given back all at once, and a tree that is then not taken down node by node: that was
    // a third of reading a long chapter.
    parser_->reset(tree_.get());
}

// Stands here, where both Boost types are complete: the header only declares them, and unique_ptr
// needs the whole type to delete it.
Parser::~Parser() = default;

Status Parser::Feed(QByteArrayView piece) {
    // A piece holds the whole mark, or is the whole text.
    if (!std::exchange(started_, true) && piece.startsWith(ByteOrderMark))
        piece = piece.sliced(ByteOrderMark.size());
    boost::json::error_code error;
    parser_->write(piece.data(), std::size_t(piece.size()), error);
    if (error)
        return Unreadable(error);
    return {};
}

// Fails when the text ended too early. release() moves the tree out and nothing resets the parser,
// so a Parser reads one document.
Result<Value> Parser::Finish() {
    boost::json::error_code error;
    parser_->finish(error);
    if (error)
        return Unreadable(error);
    return parser_->release();
}

void ShortenTexts(Value& value, std::size_t bytes) {
    if (auto* text = value.if_string()) {
        if (text->size() <= bytes)
            return;
        // end is the first byte to go. While that is a continuation byte (10xxxxxx) the cut would
        // split a character, so it moves back: "héllo" cut to 2 bytes has the second byte of é at
        // 2, steps back to 1 and leaves "h".
        std::size_t end = bytes;
        while (end > 0 && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80)
            --end;
        text->resize(end);
    } else if (auto* array = value.if_array()) {
        for (Value& item : *array)
            ShortenTexts(item, bytes);
    } else if (auto* object = value.if_object()) {
        for (auto& member : *object)
            ShortenTexts(member.value(), bytes);
    }
}

// The shared null outlives every caller, so the reference for a missing key stays good. ReadValue
// passes over null, which is how a missing key leaves its field alone.
const Value& Member(const Value& object, std::string_view key) {
    static const Value missing;
    const Value* member = object.is_object() ? object.get_object().if_contains(key) : nullptr;
    return member ? *member : missing;
}

QString TextOf(const Value& value) {
    const auto* text = value.if_string();
    return text ? FromUtf8(*text) : QString();
}

std::optional<std::int64_t> IntegerOf(const Value& value) {
    if (value.is_int64())
        return value.get_int64();
    if (value.is_uint64() && std::in_range<std::int64_t>(value.get_uint64()))
        return std::int64_t(value.get_uint64());
    // Checked before the cast, which is undefined for a double out of range; NaN fails the
    // comparison too. 3.9 gives 3, -3.9 gives -3 and 1e3 gives 1000.
    if (value.is_double() && std::abs(value.get_double()) < 0x1p63)
        return std::int64_t(value.get_double());
    return std::nullopt;
}

Value FromText(const QString& text) {
    return Value(text.toStdString());
}

namespace detail {

// Returns false so that a reader can note what it wanted and fail in one statement.
bool Mismatch::Expect(const char* what) {
    expected = QString::fromLatin1(what);
    return false;
}

bool Mismatch::Within(std::size_t entries, std::size_t most) {
    if (most == 0 || entries <= most)
        return true;
    expected = Format("at most {0} entries long, not {1}", most, entries);
    return false;
}

bool Mismatch::Spend(std::size_t entries) {
    // Compared before subtracting, since the unsigned count would wrap. Nested lists draw on the
    // same budget: out of 10, a list of 4 lists leaves 6, two inner lists of 3 use that up, and a
    // third is refused.
    if (entries > entriesLeft) {
        expected = Format("no longer, since the document's lists may have {0} entries in all", mostEntries);
        return false;
    }
    entriesLeft -= entries;
    return true;
}

std::size_t Entries(const Value& value) {
    if (const auto* list = value.if_array())
        return list->size();
    const auto* object = value.if_object();
    return object ? object->size() : 0;
}

bool Mismatch::Under(std::string_view key) {
    // Put in front because the innermost call returns first: a wrong name in the third of items
    // grows from ".name" to "[2].name" to ".items[2].name".
    path.prepend(u'.' + FromUtf8(key));
    return false;
}

bool Mismatch::Under(std::size_t index) {
    path.prepend(Format("[{0}]", index));
    return false;
}

Error Mismatch::ToError() const {
    return {Format("Unexpected JSON: ${0} should be {1}", path, expected)};
}

// ReadValue lets null through before it calls a ReadScalar, so null is no mismatch for a field.
bool ReadScalar(const Value& json, bool& out, Mismatch& mismatch) {
    if (!json.is_bool())
        return mismatch.Expect("true or false");
    out = json.get_bool();
    return true;
}

bool ReadScalar(const Value& json, double& out, Mismatch& mismatch) {
    if (!json.is_number())
        return mismatch.Expect("a number");
    out = json.to_number<double>();
    return true;
}

bool ReadScalar(const Value& json, float& out, Mismatch& mismatch) {
    double wide = 0;
    if (!ReadScalar(json, wide, mismatch))
        return false;
    // Converting a double beyond the range of float is undefined, so 1e300 becomes FLT_MAX
    // instead.
    out = float(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
    return true;
}

bool ReadScalar(const Value& json, QString& out, Mismatch& mismatch) {
    if (!json.is_string())
        return mismatch.Expect("a text");
    out = TextOf(json);
    return true;
}

bool ReadScalar(const Value& json, DateTime& out, Mismatch& mismatch) {
    const auto time = DateTime::FromIso(TextOf(json));
    if (!time)
        return mismatch.Expect("an ISO 8601 date");
    out = *time;
    return true;
}

bool ReadKey(std::string_view key, QString& out, Mismatch&) {
    out = FromUtf8(key);
    return true;
}

bool ReadKey(std::string_view key, int& out, Mismatch& mismatch) {
    bool ok = false;
    // Takes the whole key or fails: "12" gives 12, "12a" is a mismatch. The caller then adds the
    // key to the path.
    out = QByteArrayView(key).toInt(&ok);
    return ok || mismatch.Expect("under a whole number");
}

} // namespace detail
} // namespace fablewick::Json
