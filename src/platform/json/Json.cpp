#include "platform/json/Json.h"

#include "platform/base/Format.h"

#include <QStringDecoder>

#include <boost/json/parse.hpp>

#include <cfloat>

namespace fablewick::Json {

Result<Value> Parse(QByteArrayView text) {
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    if (text.startsWith(byteOrderMark))
        text = text.sliced(byteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = 128;
    boost::json::error_code error;
    Value value = boost::json::parse({text.data(), std::size_t(text.size())}, error, {}, options);
    if (error)
        return Error{"Unreadable JSON: " + QString::fromStdString(error.message())};
    return value;
}

namespace {

/// What a JSON text holds, whole. A leading byte order mark inside a string is a character of the text;
/// QString::fromUtf8 would drop it, and the text would lose one at each reading.
QString FromUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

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
    if (value.is_double() && std::abs(value.get_double()) < 0x1p63)
        return std::int64_t(value.get_double());
    return std::nullopt;
}

Value FromText(const QString& text) {
    return Value(text.toStdString());
}

namespace detail {

bool Mismatch::Expect(const char* what) {
    expected = what;
    return false;
}

bool Mismatch::Under(std::string_view key) {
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
    out = QByteArrayView(key).toInt(&ok);
    return ok || mismatch.Expect("under a whole number");
}

} // namespace detail
} // namespace fablewick::Json
