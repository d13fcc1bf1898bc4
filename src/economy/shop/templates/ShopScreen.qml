import Fablewick

Ground {
    Node {
        name: "Page"
        pin: Node.Stretch
        ScrollList {
            name: "List"
            pin: Node.Stretch
            insets: [0, 30, 0, 0]
            padding: [0, 0, 0, 0]
        }
        Picture {
            pin: Node.Top
            size: "515x48"
            source: "shop/awning"
        }
        IconButton {
            name: "BackButtonBack"
            pin: Node.TopLeft
            at: "14,-4"
            icon: "icons/back"
            key: "ControlBack"
            handler: "Close"
        }
    }
}
