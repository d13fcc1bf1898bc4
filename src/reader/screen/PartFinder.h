#pragma once

#include "platform/base/Result.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace fablewick {

/// Finds the parts of a template by their exact paths, such as "TopBlock/HomeButton".
///
/// A template may come from a package and lack anything. In place of a missing part the finder hands out a
/// spare that is never shown, so code needs no checks: it asks for the Outcome once, after its lookups.
class PartFinder {
public:
    explicit PartFinder(Node& root);

    template <class T = Node>
    T& Need(const Node& parent, const QString& path) {
        T* part = dynamic_cast<T*>(Follow(parent, path));
        if (!part && !IsSpare(parent))
            NoteMissing(parent, path);
        return part ? *part : *spares_.AddChild<T>(path);
    }
    Label& Text(const Node& parent, const QString& path) { return Need<Label>(parent, path); }
    Picture& Image(const Node& parent, const QString& path) { return Need<Picture>(parent, path); }
    template <class T = Node>
    T& FirstChild(const Node& parent) {
        return Need<T>(parent, parent.ChildCount() > 0 ? parent.Children().front()->Name() : "*");
    }

    /// A part that a template may leave out, with all that would be in it.
    Node& Optional(const Node& parent, const QString& path);
    Node& Spare() { return *spares_.AddChild({}); }
    bool IsSpare(const Node& part) const { return part.Parent() == &spares_; }

    /// Names the first required part that was missing.
    Status Outcome() const { return outcome_; }

    static Node* Follow(const Node& parent, const QString& path);

private:
    void NoteMissing(const Node& parent, const QString& path);

    Node& spares_;
    Status outcome_;
};

} // namespace fablewick
