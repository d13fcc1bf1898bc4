#pragma once

#include "platform/base/OutsideText.h"
#include "platform/base/Result.h"
#include "platform/json/JsonWriter.h"
#include "platform/json/Record.h"
#include "platform/loop/DateTime.h"

#include <boost/describe/members.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <limits>
#include <memory>
#include <ranges>

/// Records to and from JSON. A field may be a bool, a number, an enumeration (written as its number),
/// a QString, a DateTime, another record, a Json::Value, or an optional, shared pointer, vector or
/// map (keyed by QString or int) of those. Unknown keys are ignored; a missing or null one leaves the field
/// as it was constructed; a value of the wrong type is an error that names its path.
/// A record with `bool Omits(std::string_view key) const` is written without the keys that it names.
/// A record read from outside may hold what it describes to budgets, checked before anything of a list is
/// converted: `static std::size_t MostOf(std::string_view key)` gives the most entries of the list or map
/// under that key (0 for none of its own), and `static constexpr std::size_t MostEntries` the most entries
/// of all the lists and maps of a document read into it, which keeps one of many small entries from growing
/// far beyond its bytes.
/// A record held by a shared pointer to const is written once into a writer's TextMemo, and taken from it
/// afterwards.
namespace boost::json {
class monotonic_resource;
class stream_parser;
} // namespace boost::json

namespace fablewick::Json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

/// Parses text into a tree. Refuses what is cut short or nested absurdly deep.
Result<Value> Parse(QByteArrayView text);

/// The same for a text that comes in pieces, so that a long one can be read as it is inflated. The tree
/// lies in the parser's own memory, to be converted and dropped: it lasts no longer than the parser.
class Parser {
public:
    Parser();
    ~Parser();
    Status Feed(QByteArrayView piece);
    /// Once every piece is in.
    Result<Value> Finish();

private:
    std::unique_ptr<boost::json::monotonic_resource> tree_;
    std::unique_ptr<boost::json::stream_parser> parser_;
    bool started_ = false;
};

/// Shortens every string of the tree that has more than `bytes` bytes to at most that many, between whole
/// characters: a text that is to be cut is then not converted whole first.
void ShortenTexts(Value& value, std::size_t bytes);

/// The member of an object; null when there is none or the value is no object.
const Value& Member(const Value& object, std::string_view key);
/// The text of a string value; empty for any other value.
QString TextOf(const Value& value);
/// The exact integer of a number, with any fraction cut off; nothing when it is none or too large.
std::optional<std::int64_t> IntegerOf(const Value& value);
Value FromText(const QString& text);

namespace detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Nullable = std::same_as<T, std::optional<typename T::value_type>> ||
    std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// A record that nobody can change, which a TextMemo may therefore remember.
template <class T>
concept ConstShared =
    std::same_as<T, std::shared_ptr<typename T::element_type>> && std::is_const_v<typename T::element_type>;

template <class T>
concept Dictionary = std::same_as<typename T::key_type, QString> || std::same_as<typename T::key_type, int>;

template <class T>
concept Tree = std::same_as<T, Value> || std::same_as<T, Object> || std::same_as<T, Array>;

template <class T>
using Fields =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

/// Where and why reading stopped. The path is put together on the way out.
struct Mismatch {
    QString expected;
    QString path;
    /// The document's budget, and what is left of it.
    std::size_t mostEntries = std::numeric_limits<std::size_t>::max();
    std::size_t entriesLeft = mostEntries;

    bool Expect(const char* what);
    /// Whether a list or map of that many entries keeps to its own budget, if it has one (not 0).
    bool Within(std::size_t entries, std::size_t most);
    /// Takes that many entries out of the document's budget, or says that they break it.
    bool Spend(std::size_t entries);
    bool Under(std::string_view key);
    bool Under(std::size_t index);
    Error ToError() const;
};

bool ReadScalar(const Value& json, bool& out, Mismatch& mismatch);
bool ReadScalar(const Value& json, double& out, Mismatch& mismatch);
bool ReadScalar(const Value& json, float& out, Mismatch& mismatch);
bool ReadScalar(const Value& json, QString& out, Mismatch& mismatch);
bool ReadScalar(const Value& json, DateTime& out, Mismatch& mismatch);
bool ReadKey(std::string_view key, QString& out, Mismatch& mismatch);
/// Of a list or an object; 0 for any other value.
std::size_t Entries(const Value& value);
bool ReadKey(std::string_view key, int& out, Mismatch& mismatch);

template <class T>
bool ReadValue(const Value& json, T& out, Mismatch& mismatch) {
    if (json.is_null())
        return true;
    if constexpr (std::same_as<T, Value>) {
        out = json;
        return true;
    } else if constexpr (requires { ReadScalar(json, out, mismatch); }) {
        return ReadScalar(json, out, mismatch);
    } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
        using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                    std::type_identity<T>>::type;
        const auto number = IntegerOf(json);
        if (!number || !std::in_range<Integer>(*number))
            return mismatch.Expect("a whole number in range");
        out = static_cast<T>(*number);
        return true;
    } else if constexpr (Nullable<T>) {
        if constexpr (requires { out.emplace(); }) {
            out.emplace();
            return ReadValue(json, *out, mismatch);
        } else {
            auto read = std::make_shared<std::remove_const_t<typename T::element_type>>();
            out = read;
            return ReadValue(json, *read, mismatch);
        }
    } else if constexpr (Record<T>) {
        if (!json.is_object())
            return mismatch.Expect("an object");
        bool ok = true;
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            const Value& member = Member(json, field.name);
            if constexpr (requires { T::MostOf(field.name); })
                ok = ok &&
                     (mismatch.Within(Entries(member), T::MostOf(field.name)) || mismatch.Under(field.name));
            ok = ok && (ReadValue(member, out.*field.pointer, mismatch) || mismatch.Under(field.name));
        });
        return ok;
    } else if constexpr (Dictionary<T>) {
        if (!json.is_object())
            return mismatch.Expect("an object");
        if (!mismatch.Spend(json.get_object().size()))
            return false;
        out.clear();
        for (const auto& member : json.get_object()) {
            const std::string_view key = member.key();
            typename T::key_type name{};
            if (!ReadKey(key, name, mismatch) || !ReadValue(member.value(), out[name], mismatch))
                return mismatch.Under(key);
        }
        return true;
    } else {
        if (!json.is_array())
            return mismatch.Expect("a list");
        if (!mismatch.Spend(json.get_array().size()))
            return false;
        out.clear();
        out.reserve(json.get_array().size());
        for (const Value& element : json.get_array()) {
            typename T::value_type item{};
            if (!ReadValue(element, item, mismatch))
                return mismatch.Under(std::size_t(out.size()));
            out.push_back(std::move(item));
        }
        return true;
    }
}

template <class T>
void WriteValue(Writer& writer, const T& value) {
    if constexpr (Tree<T>) {
        writer.Tree(value);
    } else if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
        writer.Number(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (std::same_as<T, QString>) {
        writer.String(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        writer.String(value.ToIso());
    } else if constexpr (Nullable<T>) {
        if (!value)
            return writer.Null();
        if constexpr (ConstShared<T>)
            writer.Remembered(value, [&] { WriteValue(writer, *value); });
        else
            WriteValue(writer, *value);
    } else if constexpr (Record<T>) {
        writer.Open('{');
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            if constexpr (requires { value.Omits(field.name); }) {
                if (value.Omits(field.name))
                    return;
            }
            writer.Key(field.name);
            WriteValue(writer, value.*field.pointer);
        });
        writer.Close('}');
    } else if constexpr (Dictionary<T>) {
        writer.Open('{');
        for (const auto& [key, item] : value) {
            if constexpr (std::same_as<typename T::key_type, int>)
                writer.Key(std::to_string(key));
            else
                writer.Key(QStringView(key));
            WriteValue(writer, item);
        }
        writer.Close('}');
    } else {
        writer.Open('[');
        for (const typename T::value_type& item : value)
            WriteValue(writer, item);
        writer.Close(']');
    }
}

template <class T>
int CutTexts(T& value, qsizetype longest) {
    int cut = 0;
    if constexpr (std::same_as<T, QString>) {
        cut = OutsideText::Cut(value, longest) ? 1 : 0;
    } else if constexpr (Nullable<T>) {
        cut = value ? CutTexts(*value, longest) : 0;
    } else if constexpr (Record<T>) {
        boost::mp11::mp_for_each<Fields<T>>(
            [&](auto field) { cut += CutTexts(value.*field.pointer, longest); });
    } else if constexpr (Dictionary<T>) {
        for (auto& [key, item] : value)
            cut += CutTexts(item, longest);
    } else if constexpr (std::ranges::range<T> && !Tree<T>) {
        if constexpr (!std::is_arithmetic_v<std::ranges::range_value_t<T>>) {
            for (auto& item : value)
                cut += CutTexts(item, longest);
        }
    }
    return cut;
}

} // namespace detail

/// Cuts each text of a record that came from outside to a length that can be shown
/// (OutsideText::Cut), and says how many it cut. Keys and trees of Json::Value are left as they are.
template <class T>
int CutTexts(T& record, qsizetype longest = OutsideText::LongestText) {
    return detail::CutTexts(record, longest);
}

template <class T>
Result<T> FromValue(const Value& json) {
    if (json.is_null())
        return Error{"The JSON value is missing"};
    T record{};
    detail::Mismatch mismatch;
    if constexpr (requires { T::MostEntries; })
        mismatch.mostEntries = mismatch.entriesLeft = T::MostEntries;
    if (!detail::ReadValue(json, record, mismatch))
        return mismatch.ToError();
    return record;
}

template <class T>
Result<T> Read(QByteArrayView text) {
    const auto json = Parse(text);
    return json ? FromValue<T>(*json) : json.Failure();
}

template <class T>
QByteArray Write(const T& record, Style style = {}) {
    Writer writer(style);
    detail::WriteValue(writer, record);
    return writer.Text();
}

/// With a writer of one's own, which may remember texts from one writing to the next.
template <class T>
QByteArray Write(Writer& writer, const T& record) {
    detail::WriteValue(writer, record);
    return writer.Text();
}

template <class T>
Value ToValue(const T& record) {
    return *Parse(Write(record));
}

} // namespace fablewick::Json
