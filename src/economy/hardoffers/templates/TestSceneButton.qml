import Fablewick

Button {
    property alias text: label.text
    size: "0x48"
    radius: Theme.radius
    color: Theme.dusk
    Caption {
        id: label
        pin: Node.Stretch
        color: Theme.light
    }
}
