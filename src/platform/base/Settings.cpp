#include "platform/base/Settings.h"

#include "platform/base/Format.h"
#include "platform/net/WebAddress.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cmath>

namespace fablewick {
namespace {

bool IsHost(const QString& value) {
    QUrl url;
    url.setHost(value, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && !value.contains(u'/');
}

/// As the time service reads it: a host, then perhaps a colon and a port.
bool IsHostAndPort(const QString& item) {
    const QUrl url("ntp://" + item, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.path().isEmpty() && url.userInfo().isEmpty() &&
           !url.hasQuery() && !url.hasFragment() && url.port() != 0 && !item.endsWith(u':');
}

/// What a value of this kind should look like, when this one does not.
const char* Objection(Setting::Kind kind, const QString& value) {
    bool ok = false;
    switch (kind) {
    case Setting::Text:
        return nullptr;
    case Setting::Flag:
        return QStringList{"true", "false", "1", "0"}.contains(value) ? nullptr : "true or false";
    case Setting::Integer:
        value.toInt(&ok);
        return ok ? nullptr : "a whole number";
    case Setting::Number: {
        const double number = value.toDouble(&ok);
        return ok && std::isfinite(number) && number > 0 ? nullptr : "a number above 0";
    }
    case Setting::Port:
        return value.toUShort() > 0 ? nullptr : "a port from 1 to 65535";
    case Setting::Host:
        return IsHost(value) ? nullptr : "a host name or address";
    case Setting::HostList:
        return value.isEmpty() ||
                       std::ranges::all_of(value.split(u','),
                                           [](const QString& item) { return IsHostAndPort(item.trimmed()); })
                   ? nullptr
                   : "host[:port] items separated by commas, each port from 1 to 65535";
    case Setting::WebAddress:
        return IsWebAddress(QUrl(value)) ? nullptr : "an http or https address";
    case Setting::SocketAddress:
        return IsSocketAddress(QUrl(value)) ? nullptr : "a ws or wss address";
    }
    return nullptr;
}

} // namespace

Settings::Settings(std::vector<Setting> known) : known_(std::move(known)) {
    for (const Setting& setting : known_)
        values_[setting.key] = setting.defaultValue;
}

Status Settings::Assign(const QString& assignment) {
    if (!assignment.contains(u'='))
        return Error{Format("\"{0}\" is not of the form KEY=VALUE", assignment)};
    const QString key = assignment.section(u'=', 0, 0).trimmed();
    const QString value = assignment.section(u'=', 1).trimmed();

    const auto setting = std::ranges::find_if(known_, [&](const Setting& s) { return key == s.key; });
    if (setting == known_.end())
        return Error{Format("unknown setting \"{0}\"", key)};
    if (const char* expected = Objection(setting->kind, value))
        return Error{Format("the setting {0} must be {1}, not \"{2}\"", key, expected, value)};
    values_[key] = value;
    return {};
}

Status Settings::Load(const QString& path) {
    const auto bytes = ReadFile(path, LargestFile);
    if (!bytes)
        return bytes.Failure();
    const QStringList lines = QString::fromUtf8(*bytes).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (const Status status = Assign(line); !status)
            return Error{Format("{0}:{1}: {2}", path, i + 1, status.Message())};
    }
    return {};
}

QString Settings::Text(const char* key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        qFatal("The setting %s is not declared", key);
    return found->second;
}

bool Settings::Flag(const char* key) const {
    const QString value = Text(key);
    return value == "true" || value == "1";
}

int Settings::Integer(const char* key) const {
    return Text(key).toInt();
}

double Settings::Number(const char* key) const {
    return Text(key).toDouble();
}

QStringList Settings::List(const char* key) const {
    QStringList items = Text(key).split(u',', Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

} // namespace fablewick
