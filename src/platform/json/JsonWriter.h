#pragma once

#include <QByteArray>
#include <QString>

#include <boost/json/value.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace fablewick::Json {

struct Style {
    bool indented = false;
    /// Writes a QString that was never given a value as null instead of "".
    bool nullStrings = false;
};

/// The texts of records that cannot change, kept from one writing of a document to the next, so that a
/// document that is written again and again writes each of them once. A record is known by its address
/// for as long as it lives.
class TextMemo {
public:
    /// The text written for that very record; null when there is none.
    const QByteArray* Find(const std::shared_ptr<const void>& record);
    void Keep(const std::shared_ptr<const void>& record, QByteArray text);
    /// Forgets the records that were not asked for since the last sweep.
    void Sweep();
    qsizetype Size() const { return qsizetype(entries_.size()); }

private:
    struct Entry {
        std::weak_ptr<const void> record;
        QByteArray text;
        bool asked = true;
    };
    std::unordered_map<const void*, Entry> entries_;
};

/// Writes JSON text straight into a buffer, and sees to commas, indentation and escapes.
class Writer {
public:
    /// `expectedSize` makes room at once, for a document that is written again and again, in `buffer`
    /// when it is given, whose bytes it then writes over.
    explicit Writer(Style style, qsizetype expectedSize = 0, QByteArray buffer = {});
    /// Remembers the texts of records that cannot change. Compact text only.
    Writer(Style style, qsizetype expectedSize, QByteArray buffer, TextMemo& memo)
        : Writer(style, expectedSize, std::move(buffer)) {
        memo_ = style.indented ? nullptr : &memo;
    }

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
    /// A value of a record that cannot change: its remembered text, else what `write` writes.
    template <class Write>
    void Remembered(const std::shared_ptr<const void>& record, const Write& write);

    /// The text; the writer is empty afterwards.
    QByteArray Text();

private:
    /// Room for `count` more bytes, written from the pointer that it gives; Used then says how many were.
    char* Room(qsizetype count);
    void Used(const char* end) { length_ = end - text_.data(); }
    void Append(std::string_view bytes);
    void Append(char c) { *Room(1) = c, ++length_; }

    void Token(std::string_view token);
    void Quoted(QStringView text);
    template <class T>
    void Digits(T value);
    void EndKey();
    void BeginValue();
    void NewLine();

    Style style_;
    TextMemo* memo_ = nullptr;
    /// Longer than what has been written, which is `length_` bytes.
    QByteArray text_;
    qsizetype length_ = 0;
    int depth_ = 0;
    bool needsComma_ = false;
    bool afterKey_ = false;
};

template <class Write>
void Writer::Remembered(const std::shared_ptr<const void>& record, const Write& write) {
    if (!memo_)
        return write();
    BeginValue();
    if (const QByteArray* text = memo_->Find(record))
        return Append({text->constData(), std::size_t(text->size())});
    // The comma is written; the value's own start writes none.
    afterKey_ = true;
    const qsizetype start = length_;
    write();
    memo_->Keep(record, QByteArray(text_.constData() + start, length_ - start));
}

} // namespace fablewick::Json
