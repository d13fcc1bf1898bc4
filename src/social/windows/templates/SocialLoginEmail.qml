import Fablewick

Node {
    size: "0x30"

    Caption {
        name: "Text"
        overflow: Label.Elide
        pin: Node.Stretch
        wrap: false
    }
}
