import Fablewick

Dimmer {
    Icon {
        at: "0,20"
        name: "Spinner"
        size: "64x64"
        source: "decor/spinner"
    }
    Caption {
        at: "0,-40"
        fontSize: Theme.controlSize
        name: "Text"
        onGround: true
        size: "300x32"
    }
}
