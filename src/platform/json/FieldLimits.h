#pragma once

#include "platform/json/Json.h"

#include <span>

namespace fablewick::Json {

/// The most that a field from outside may hold: bytes of a text, or items of a list. The texts inside a
/// list take the list's key.
struct FieldLimit {
    std::string_view key;
    std::size_t most;
    /// Its value is never logged, not even in part.
    bool secret = false;
};

struct FieldLimits {
    std::span<const FieldLimit> named;
    /// Bytes of a text under any other key. Lists without a limit of their own may be of any length.
    std::size_t otherTexts = 4096;
};

/// What in the tree goes past its limit: the key, the length and, unless it is secret, how it begins.
/// Empty when everything keeps to them.
QString Oversized(const Value& tree, const FieldLimits& limits);

/// What CleanTexts changed.
struct Cleaned {
    int texts = 0;
    /// The first text that it changed, as it arrived.
    QString first;
};

/// Cleans every text of a tree that players wrote (UserText::Clean). Keys are never shown, and stay.
Cleaned CleanTexts(Value& tree);

} // namespace fablewick::Json
