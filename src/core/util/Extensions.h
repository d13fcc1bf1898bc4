#pragma once

#include "platform/json/Json.h"

#include <QImage>

namespace fablewick {

class Node;

/// Small conveniences that several screens share.
namespace Extensions {

/// "3:09", "5:03:09" or "2:5:03:09": the parts of a span from the first that is needed.
QString FormatedDateTime(TimeSpan span, const QString& separator = ":");
/// Whole seconds since the first day of year 1.
inline std::int64_t InSeconds(DateTime time) {
    return time.Ticks / TicksPerSecond;
}
/// "05.03 2021" for a count of seconds since 1970.
QString ToFormatedDateTime(std::int64_t unixSeconds);

/// The largest centred part that has the new size's proportions, scaled to that size.
QImage MyResize(const QImage& texture, int width, int height);
/// A copy of the same size whose pixels can be read and changed.
QImage CreateReadableTexture(const QImage& texture);

void SetActive(Node& node);
void SetInactive(Node& node);
/// Puts the node's top edge that far below its upper anchor.
Node& SetTop(Node& node, qreal top);
/// Lays a group out at once.
void CalculateLayoutInput(Node& group);

/// An exact integer field of a socket message; 0 when it is missing, no number or too large.
int GetInt(const Json::Value& message, std::string_view field);
/// A record or a map as a socket message.
template <class T>
Json::Value AsJSONObject(const T& fields) {
    return Json::ToValue(fields);
}

/// The first element that the predicate holds for, or null.
template <class List, class Predicate>
auto* MyFirst(List& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found != std::ranges::end(list) ? &*found : nullptr;
}

} // namespace Extensions
} // namespace fablewick
