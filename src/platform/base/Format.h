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
    /// The integer's value, for choosing the form of a counted word.
    std::optional<long long> Integer() const;

private:
    QString text_;
    bool integer_ = false;
};

using FormatArgs = std::vector<FormatArg>;

/// Which of a counted word's forms a number takes, counting from 0; a language's own rule.
using PluralRule = int (*)(long long number);
/// One for 1, the other form for every other number.
int OneOrOther(long long number);

/// Fills "{0}", "{1:00}" and "{2:D2}" with the arguments; "{{" and "}}" stand for braces.
/// "{0:day|days}" is the form of the word that argument 0 takes by the rule; a number that is not
/// whole takes the last form. Nothing when the format is malformed or names an argument that is not there.
std::optional<QString> TryFormat(QStringView format, const FormatArgs& args, PluralRule plural = OneOrOther);

/// As TryFormat, but a format that does not match its arguments comes back as it stands.
template <class... Args>
QString Format(const QString& format, const Args&... args) {
    return TryFormat(format, {FormatArg(args)...}).value_or(format);
}

} // namespace fablewick
