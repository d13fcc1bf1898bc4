#pragma once

#include <QString>

#include <map>
#include <optional>

namespace fablewick {

/// A story's variables by their full names, "Namespace.Variable". A Boolean holds 1 or 0.
using StoryVariables = std::map<QString, int>;

/// The player's wallet, as a story sees it.
inline const QString KeysVariable = QStringLiteral("Currency.Keys");
inline const QString DiamondsVariable = QStringLiteral("Currency.Premium");

inline std::optional<int> FindVariable(const StoryVariables& variables, const QString& name) {
    const auto found = variables.find(name);
    return found != variables.end() ? std::optional(found->second) : std::nullopt;
}

inline QString FirstLetterToUpper(const QString& text) {
    return text.left(1).toUpper() + text.mid(1);
}

/// "hearts" gives "Currency.Hearts".
inline QString CurrencyVariable(const QString& lowerCaseName) {
    return "Currency." + FirstLetterToUpper(lowerCaseName);
}

} // namespace fablewick
