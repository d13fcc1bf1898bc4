import Fablewick

Ground {
    Node {
        name: "Page"
        pin: Node.Stretch
        ScrollList {
            name: "List"
            pin: Node.Stretch
            padding: [0, 0, 0, 0]
        }
        IconButton {
            name: "BackButtonBack"
            pin: Node.TopLeft
            at: "14,-48"
            icon: "icons/back"
            key: "ControlBack"
            handler: "Close"
        }
    }
}
