/*
 * Holds stateless helpers for times, pictures, nodes and message fields.
 */
#include "core/util/Extensions.h"

#include "platform/base/Format.h"
#include "platform/scene/Node.h"

namespace fablewick::Extensions {

QString FormatedDateTime(TimeSpan span, const QString& separator) {
    const auto padded = [](int part) { return Format("{0:00}", part); };
    QStringList parts;
    if (span.Days() > 0)
        parts += QString::number(span.Days());
    if (span.Days() > 0 || span.Hours() > 0)
        parts += QString::number(span.Hours());
    // Minutes are always shown, bare when they lead and padded otherwise: 189 seconds give "3:09",
    // 9 seconds "0:09" and 3789 seconds "1:03:09".
    parts += parts.isEmpty() ? QString::number(span.Minutes()) : padded(span.Minutes());
    parts += padded(span.Seconds());
    return parts.join(separator);
}

QString ToFormatedDateTime(std::int64_t unixSeconds) {
    const QDate date = DateTime::FromUnixSeconds(unixSeconds).ToQt().date();
    // D2 sets a minimum width, so the year keeps its four digits.
    return Format("{0:D2}.{1:D2} {2:D2}", date.day(), date.month(), date.year());
}

QImage MyResize(const QImage& texture, int width, int height) {
    const QSize target(width, height);
    if (texture.isNull() || target.isEmpty())
        return {};
    // Fitting the target's proportions inside the source gives the part to cut: a 400 by 300
    // picture with a 100 by 100 target is cut to 300 by 300, starting at x = 50. The lower bound
    // of one pixel matters for very narrow targets, whose cut could round to zero.
    const QSize cut = target.scaled(texture.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((texture.width() - cut.width()) / 2, (texture.height() - cut.height()) / 2);
    return texture.copy({corner, cut}).scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage CreateReadableTexture(const QImage& texture) {
    return texture.convertToFormat(QImage::Format_ARGB32);
}

void SetActive(Node& node) {
    node.SetActive(true);
}

void SetInactive(Node& node) {
    node.SetActive(false);
}

Node& SetTop(Node& node, qreal top) {
    // The distance is negated because a positive y lies above the anchor. The right edge keeps its
    // offset.
    node.SetOffsets(node.OffsetMin(), {node.OffsetMax().x(), -top});
    return node;
}

void CalculateLayoutInput(Node& group) {
    group.InvalidateLayout();
    Node::RebuildLayouts();
}

int GetInt(const Json::Value& message, std::string_view field) {
    return Json::FromValue<int>(Json::Member(message, field)).ValueOr(0);
}

} // namespace fablewick::Extensions
