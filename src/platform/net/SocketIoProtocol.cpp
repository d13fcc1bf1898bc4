/*
 * Translates between text frames and Frame values, with one prefix table serving both directions.
 * Decode tells apart a frame that is understood, one that is merely not used here (Unused) and a
 * malformed handshake or event (an error). Encode writes the prefix and the data, and leaves
 * events to EncodeEvent.
 */
#include "platform/net/SocketIoProtocol.h"

namespace fablewick::SocketIo {
namespace {

// No text in the table begins another, so the order matters only to Encode: Disconnect is read
// from "41", "44" or "1" but written as "41".
struct Prefix {
    QLatin1StringView text;
    Frame::Kind kind;
};

/// The first prefix of a kind is the one that is written.
constexpr Prefix Prefixes[] = {
    {QLatin1StringView("0"), Frame::Open},        {QLatin1StringView("2"), Frame::Ping},
    {QLatin1StringView("3"), Frame::Pong},        {QLatin1StringView("40"), Frame::Connect},
    {QLatin1StringView("41"), Frame::Disconnect}, {QLatin1StringView("44"), Frame::Disconnect},
    {QLatin1StringView("1"), Frame::Disconnect},  {QLatin1StringView("42"), Frame::Event},
};

Result<Frame> DecodeEvent(QStringView body) {
    // An acknowledgement id may stand before the list. We send no acknowledgements.
    while (!body.isEmpty() && body.front().isDigit())
        body = body.sliced(1);
    auto json = Json::Parse(body.toUtf8());
    Json::Array* list = json ? json->if_array() : nullptr;
    if (!list || list->empty() || !list->front().is_string())
        return Error{"an event is not a list that begins with its name"};
    // Arguments after the first are dropped: ["a",1,2] gives the event a with the data 1.
    return Frame{Frame::Event, Json::TextOf(list->front()),
                 list->size() > 1 ? std::move((*list)[1]) : Json::Value()};
}

} // namespace

Result<Frame> Decode(const QString& text) {
    const auto prefix =
        std::ranges::find_if(Prefixes, [&](const Prefix& p) { return text.startsWith(p.text); });
    if (prefix == std::end(Prefixes))
        return Frame{};
    const QStringView body = QStringView(text).sliced(prefix->text.size());
    // A slash begins the name of another namespace, as in 42/admin,["a"].
    if (body.startsWith(u'/'))
        return Frame{};
    if (prefix->kind == Frame::Event)
        return DecodeEvent(body);
    // Whatever follows the prefix of these kinds is ignored, so their data stays null.
    if (prefix->kind != Frame::Open)
        return Frame{prefix->kind};
    auto handshake = Json::Parse(body.toUtf8());
    if (!handshake || !handshake->is_object())
        return Error{"the handshake is not an object"};
    return Frame{Frame::Open, {}, std::move(*handshake)};
}

QString Encode(const Frame& frame) {
    // Unused has no prefix, so it must not be passed in.
    const auto prefix = std::ranges::find(Prefixes, frame.kind, &Prefix::kind);
    Q_ASSERT(prefix != std::end(Prefixes));
    const QByteArray data = frame.data.is_null() ? QByteArray() : Json::Write(frame.data);
    if (frame.kind != Frame::Event)
        return prefix->text + QString::fromUtf8(data);
    return EncodeEvent(frame.event, data);
}

QString EncodeEvent(const QString& event, QByteArrayView data) {
    // The name is written as JSON, which escapes its quotes, while data goes in as it stands: chat
    // with {"a":1} becomes 42["chat",{"a":1}], and with no data 42["chat"].
    QByteArray text = "42[" + Json::Write(event);
    if (!data.isEmpty())
        text += ',' + data.toByteArray();
    return QString::fromUtf8(text + ']');
}

} // namespace fablewick::SocketIo
