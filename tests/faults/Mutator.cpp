/*
 * Damages sound input, either as raw bytes or as values within a parsed JSON tree. Both ways make
 * a small random number of rounds, and each round picks a place and a kind of damage. Every pick
 * draws from the one generator of the object, so the order of the draws decides the result: adding
 * or moving a draw changes what each seed yields. The value route parses the document, alters
 * nodes in place and writes the tree out again.
 */
#include "tests/faults/Mutator.h"

namespace fablewick {
namespace {

const char* const Tokens[] = {"\"",
                              "\\",
                              "{",
                              "}",
                              "[",
                              "]",
                              ",",
                              ";",
                              "-",
                              "=",
                              "/= 0",
                              "/= -1",
                              "&&",
                              "||",
                              "null",
                              "1e999",
                              "2147483647",
                              "-2147483648",
                              "\xff\xff\xff\xff",
                              "\\ud800"};
const char* const Texts[] = {"",
                             " ",
                             "0",
                             "-1",
                             "../..",
                             "{0}{9}",
                             "<b><size=99999>",
                             "Verdane_1",
                             "0001-01-01T00:00:00",
                             "9999-12-31T23:59:59"};
constexpr std::int64_t Numbers[] = {0, 1, -1, 2, 3, 7, 100, -100, 100'000, INT_MAX, INT_MIN};

// Lists a value before those inside it, the root included. The pointers hold only until a
// container in the tree is changed.
void Collect(Json::Value& value, std::vector<Json::Value*>& all) {
    all.push_back(&value);
    if (auto* array = value.if_array()) {
        for (Json::Value& element : *array)
            Collect(element, all);
    } else if (auto* object = value.if_object()) {
        for (auto& member : *object)
            Collect(member.value(), all);
    }
}

} // namespace

QByteArray Mutator::Bytes(QByteArray bytes) {
    // Makes one to three rounds, and stops early once nothing is left, since an empty array has no
    // position to draw.
    for (int left = random_.Range(1, 4); left > 0 && !bytes.isEmpty(); --left) {
        const int at = random_.Range(0, int(bytes.size()));
        const int length = random_.Range(1, 12);
        // Draws 0 to 5. Both 4 and 5 fall to the default, so a third of the rounds flip a single
        // bit, as from 'A' (0x41) to 'E' (0x45).
        switch (random_.Range(0, 6)) {
        case 0:
            bytes.remove(at, length);
            break;
        case 1:
            bytes.insert(at, bytes.mid(at, length));
            break;
        case 2:
            bytes.insert(at, OneOf(Tokens));
            break;
        case 3:
            bytes.truncate(at);
            break;
        default:
            bytes[at] = char(bytes[at] ^ (1 << random_.Range(0, 8)));
        }
    }
    return bytes;
}

QByteArray Mutator::Values(const QByteArray& document, int mostChanges) {
    // The document must parse, as the result is used unchecked.
    Json::Value tree = *Json::Parse(document);
    for (int left = random_.Range(1, mostChanges + 1); left > 0; --left) {
        // Collected anew in each round, because the last change may have resized an array or
        // replaced a branch and left old pointers dangling.
        std::vector<Json::Value*> all;
        Collect(tree, all);
        // A copy, since the change may overwrite the very node it was taken from.
        const Json::Value other = *OneOf(all);
        Change(*OneOf(all), other);
    }
    return Json::Write(tree);
}

void Mutator::Change(Json::Value& value, const Json::Value& other) {
    // One in ten becomes null whatever its type. Otherwise an object stays as it is, and its
    // members are changed only when drawn themselves.
    if (random_.Range(0, 10) == 0) {
        value = nullptr;
    } else if (auto* array = value.if_array()) {
        // Copied first, since resizing may move the elements. An array of 2 ends with 0 to 4
        // elements, and any new ones repeat the last.
        const Json::Value last = array->empty() ? Json::Value() : array->back();
        array->resize(size_t(random_.Range(0, int(array->size()) + 3)), last);
    } else if (value.is_bool()) {
        value = !value.get_bool();
    } else if (value.is_number()) {
        value = OneOf(Numbers);
    } else if (value.is_string()) {
        value = other.is_string() ? other : Json::FromText(OneOf(Texts));
    }
}

} // namespace fablewick
