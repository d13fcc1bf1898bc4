#pragma once

#include <QByteArray>
#include <QString>

#include <boost/json/value.hpp>

#include <cstdint>
#include <string_view>

namespace fablewick::Json {

struct Style {
    bool indented = false;
    /// Writes a QString that was never given a value as null instead of "".
    bool nullStrings = false;
};

/// Writes JSON text straight into a buffer, and sees to commas, indentation and escapes.
class Writer {
public:
    explicit Writer(Style style) : style_(style) {}

    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);
    void Key(QStringView key);

    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Number(std::int64_t value);
    void Number(std::uint64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view utf8);
    void String(const QString& text);
    void Tree(const boost::json::value& value);

    QByteArray Text() const { return QByteArray::fromStdString(text_); }

private:
    void Token(std::string_view token);
    void Quoted(QStringView text);
    void EndKey();
    void BeginValue();
    void NewLine();

    Style style_;
    std::string text_;
    int depth_ = 0;
    bool needsComma_ = false;
    bool afterKey_ = false;
};

} // namespace fablewick::Json
