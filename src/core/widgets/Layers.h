#pragma once

#include <QObject>

namespace fablewick {

class Node;

namespace Layers {
Q_NAMESPACE

/// The application's canvases, from the back to the front.
enum class Layer {
    Reader, ///< The only one that keeps its height, not its width, on screens of other shapes.
    ReaderOverlay,
    Menu,
    MenuScreens,
    TopBar,
    MenuWindows,
    ChatStories,
    BookLoading,
    Sponsor,
    Offers,
    Launch,
    Social,
    Notices,
    Windows,
    Overlays,
    Phone, ///< What the phone itself would show: purchase sheets, adverts, notifications.
};
Q_ENUM_NS(Layer)

} // namespace Layers

using Layers::Layer;

Node& CanvasOf(Layer layer);

} // namespace fablewick
