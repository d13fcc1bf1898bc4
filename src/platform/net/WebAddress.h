#pragma once

#include <QUrl>

namespace fablewick {

/// Whether the address is http or https with a host: the only kind accepted from outside.
inline bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

inline bool IsSocketAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "ws" || url.scheme() == "wss");
}

/// Makes any text safe as one path segment or one query value.
inline QString PercentEncoded(const QString& text) {
    const bool climbs = text == "." || text == "..";
    return QString::fromLatin1(QUrl::toPercentEncoding(text, {}, climbs ? "." : ""));
}

/// Joins a base address and a path with exactly one slash between them.
inline QString JoinAddress(const QString& base, const QString& path) {
    return base.endsWith(u'/') ? base + path : base + u'/' + path;
}

} // namespace fablewick
