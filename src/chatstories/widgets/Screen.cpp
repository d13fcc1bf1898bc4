/*
 * Finds the foremost active screen by a depth-first walk that tries the last child first and a
 * node itself after its children.
 */
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

Screen* Screen::ForemostUnder(const Node& node) {
    if (!node.IsActive())
        return nullptr;
    const std::vector<Node*> children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Screen* screen = ForemostUnder(**child))
            return screen;
    }
    return node.GetComponent<Screen>();
}

} // namespace fablewick::chat
