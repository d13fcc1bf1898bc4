#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace fablewick::Json {
namespace {

/// The shortest text that reads back as the same number.
template <class T>
std::string Digits(T value) {
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr};
}

/// JSON has no form for infinities and NaN.
template <class T>
std::string FiniteDigits(T value) {
    return Digits(std::isfinite(value) ? value : T(0));
}

void AppendEscaped(std::string& text, char c) {
    constexpr std::string_view special = "\"\\\n\r\t";
    constexpr std::string_view letters = "\"\\nrt";
    constexpr std::string_view hex = "0123456789abcdef";
    if (const auto index = special.find(c); index != special.npos)
        text += {'\\', letters[index]};
    else
        text += {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
}

} // namespace

void Writer::Open(char bracket) {
    Token({&bracket, 1});
    ++depth_;
    needsComma_ = false;
}

void Writer::Close(char bracket) {
    --depth_;
    if (needsComma_)
        NewLine();
    text_ += bracket;
    needsComma_ = true;
}

void Writer::Key(std::string_view key) {
    String(key);
    EndKey();
}

void Writer::Key(QStringView key) {
    Quoted(key);
    EndKey();
}

void Writer::EndKey() {
    text_ += ':';
    if (style_.indented)
        text_ += ' ';
    afterKey_ = true;
}

void Writer::Number(std::int64_t value) {
    Token(Digits(value));
}

void Writer::Number(std::uint64_t value) {
    Token(Digits(value));
}

void Writer::Number(float value) {
    Token(FiniteDigits(value));
}

void Writer::Number(double value) {
    Token(FiniteDigits(value));
}

void Writer::String(std::string_view utf8) {
    BeginValue();
    text_ += '"';
    const char* plain = utf8.data();
    const char* const end = plain + utf8.size();
    for (const char* c = plain; c != end; ++c) {
        if (static_cast<unsigned char>(*c) < 0x20 || *c == '"' || *c == '\\') {
            text_.append(plain, c - plain);
            AppendEscaped(text_, *c);
            plain = c + 1;
        }
    }
    text_.append(plain, end - plain);
    text_ += '"';
}

void Writer::String(const QString& text) {
    if (text.isNull() && style_.nullStrings)
        return Null();
    Quoted(text);
}

void Writer::Quoted(QStringView text) {
    // A saved state is mostly short ASCII names, which need neither converting nor escaping.
    char plain[128];
    std::size_t length = 0;
    if (text.size() + 2 <= std::ssize(plain)) {
        plain[length++] = '"';
        for (const QChar character : text) {
            const char16_t c = character.unicode();
            if (c < 0x20 || c > 0x7F || c == '"' || c == '\\')
                break;
            plain[length++] = char(c);
        }
        plain[length++] = '"';
    }
    if (length == std::size_t(text.size()) + 2)
        return Token({plain, length});
    const QByteArray utf8 = text.toUtf8();
    String(std::string_view(utf8.constData(), utf8.size()));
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

void Writer::Token(std::string_view token) {
    BeginValue();
    text_ += token;
}

void Writer::BeginValue() {
    if (!std::exchange(afterKey_, false)) {
        if (needsComma_)
            text_ += ',';
        if (depth_ > 0)
            NewLine();
    }
    needsComma_ = true;
}

void Writer::NewLine() {
    if (style_.indented)
        text_.append("\n").append(std::size_t(depth_) * 2, ' ');
}

} // namespace fablewick::Json
