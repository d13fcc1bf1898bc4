/*
 * Walks a template one name at a time and hands out children of a single inactive node for missing
 * parts, recording only the first required one.
 */
#include "reader/screen/PartFinder.h"

#include "platform/base/Format.h"

namespace fablewick {

PartFinder::PartFinder(Node& root) : spares_(*root.AddChild("Spares")) {
    spares_.SetActive(false);
}

Node& PartFinder::Optional(const Node& parent, const QString& path) {
    Node* part = Follow(parent, path);
    return part ? *part : Spare();
}

Node* PartFinder::Follow(const Node& parent, const QString& path) {
    // Without a slash the index is -1, and left(-1) returns the whole path, which ends the
    // recursion at this child.
    const qsizetype slash = path.indexOf(u'/');
    Node* child = parent.Child(path.left(slash));
    return child && slash >= 0 ? Follow(*child, path.sliced(slash + 1)) : child;
}

void PartFinder::NoteMissing(const Node& parent, const QString& path) {
    if (outcome_)
        outcome_ =
            Error{Format("The template lacks {0}/{1}, or has it as another type", parent.Path(), path)};
}

} // namespace fablewick
