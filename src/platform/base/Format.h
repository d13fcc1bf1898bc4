#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <vector>

namespace fablewick {

/// One value for a format's placeholder, already in its text form.
class FormatArg {
public:
    FormatArg(QString text) : text_(std::move(text)) {}
    FormatArg(const char* text) : text_(QString::fromUtf8(text)) {}
    FormatArg(bool flag) : text_(flag ? "True" : "False") {}
    FormatArg(std::integral auto number) : text_(QString::number(number)), integer_(true) {}
    FormatArg(std::floating_point auto number) : text_(QString::number(number, 'g', 7)) {}

    /// Integers are padded with zeros to the given number of digits.
    QString Text(int minimumDigits = 0) const;

private:
    QString text_;
    bool integer_ = false;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills "{0}", "{1:00}" and "{2:D2}" with the arguments; "{{" and "}}" stand for braces.
/// Nothing when the format is malformed or names an argument that is not there.
std::optional<QString> TryFormat(QStringView format, const FormatArgs& args);

/// As TryFormat, but a format that does not match its arguments comes back as it stands.
template <class... Args>
QString Format(const QString& format, const Args&... args) {
    return TryFormat(format, {FormatArg(args)...}).value_or(format);
}

} // namespace fablewick
