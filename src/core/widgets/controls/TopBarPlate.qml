import Fablewick

// A balance: a currency's picture and, in the child "Value", its amount.
Picture {
    property alias icon: mark.source

    borderColor: Theme.goldDeep
    borderWidth: 1.5
    color: Theme.ink
    colorEnd: Theme.plum
    radius: 22
    size: "132x44"

    Icon {
        id: mark
        at: "6,0"
        name: "Icon"
        pin: Node.Left
        size: "36x36"
    }
    Caption {
        bold: true
        color: Theme.light
        fontSize: Theme.controlSize
        insets: [42, 0, 40, 1]
        name: "Value"
        pin: Node.Stretch
        wrap: false
    }
}
