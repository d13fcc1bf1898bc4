import Fablewick

// An empty place in the bar of characters.
Button {
    property alias icon: mark.source
    property alias key: label.key
    handler: "OpenAddWindow"
    size: "88x96"
    ButtonScaleStates {
    }
    Picture {
        at: "0,-6"
        borderColor: Theme.goldDeep
        borderWidth: 1.5
        color: Theme.plum
        pin: Node.Top
        radius: 30
        size: "60x60"
        Icon {
            id: mark
            color: Theme.gold
            size: "28x28"
        }
    }
    Caption {
        id: label
        at: "0,4"
        fontSize: Theme.smallSize
        overGround: true
        pin: Node.BottomStretch
        size: "-4x24"
        wrap: false
    }
}
