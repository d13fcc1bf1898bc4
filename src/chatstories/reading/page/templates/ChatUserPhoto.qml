import Fablewick

// A user's round picture, the child "Photo", over a figure that shows until it has arrived.
Card {
    blocksPointer: false
    radius: 22
    size: "44x44"
    Icon {
        color: Theme.mist
        size: "24x24"
        source: "icons/user"
    }
    Picture {
        name: "Photo"
        blocksPointer: false
        fit: Picture.Cover
        pin: Node.Stretch
        radius: 22
    }
}
