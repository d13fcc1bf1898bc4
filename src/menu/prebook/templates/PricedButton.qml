import Fablewick

// A gold button that fills its parent, with its price "Count" at the right.
Button {
    property alias currency: mark.source

    borderColor: "#80FFF0C2"
    borderWidth: 1.5
    color: Theme.gold
    colorEnd: Theme.goldDeep
    pin: Node.Stretch
    radius: Theme.controlHeight
    ButtonScaleStates {
    }
    Caption {
        bold: true
        color: Theme.text
        fontSize: Theme.controlSize
        insets: [40, 4, 104, 5]
        lineSpacing: 1.1
        name: "Text"
        pin: Node.Stretch
    }
    Picture {
        at: "-8,0"
        color: Theme.plum
        name: "Price"
        pin: Node.Right
        radius: 22
        size: "92x44"
        Icon {
            id: mark
            at: "-10,0"
            pin: Node.Right
            size: "30x30"
        }
        Caption {
            bold: true
            color: Theme.light
            fontSize: Theme.controlSize
            insets: [10, 0, 40, 1]
            name: "Count"
            pin: Node.Stretch
            text: "1"
            wrap: false
        }
    }
}
