#pragma once

#include "platform/json/Json.h"
#include "platform/loop/Random.h"

namespace fablewick {

/// Damages sound input in a few places. The same seed does the same damage.
class Mutator {
public:
    explicit Mutator(int seed) : random_(quint32(seed)) {}

    /// Flips, drops, repeats and inserts bytes.
    QByteArray Bytes(QByteArray bytes);
    /// Changes values of a JSON document but not their types, so that it gets past the parser.
    QByteArray Values(const QByteArray& document, int mostChanges = 6);
    /// One or the other.
    QByteArray Document(const QByteArray& text) { return random_.Range(0, 2) ? Values(text) : Bytes(text); }

    template <class List>
    auto OneOf(const List& list) {
        return list[random_.Range(0, int(std::size(list)))];
    }

private:
    void Change(Json::Value& value, const Json::Value& other);

    Random random_;
};

} // namespace fablewick
