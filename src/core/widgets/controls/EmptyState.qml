import Fablewick

// What a list shows while it has nothing in it.
Node {
    property alias key: label.key
    property alias overGround: label.overGround

    name: "EmptyState"
    size: "400x190"

    Icon {
        at: "0,-8"
        pin: Node.Top
        size: "120x96"
        source: "decor/empty"
    }
    Caption {
        id: label
        fontSize: Theme.controlSize
        insets: [12, 112, 12, 0]
        name: "Text"
        overGround: true
        pin: Node.Stretch
    }
}
