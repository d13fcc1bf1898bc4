import Fablewick

// One choice of the edit menu: a picture over a word.
Button {
    property alias icon: mark.source
    property alias key: label.key
    property alias tint: mark.color
    property alias turn: mark.localRotation
    flex: 1
    size: "0x84"
    ButtonScaleStates {
    }
    Icon {
        id: mark
        at: "0,12"
        color: Theme.light
        size: "30x30"
    }
    Caption {
        id: label
        name: "Label"
        color: Theme.light
        fontSize: Theme.smallSize
        lineSpacing: 1.1
        pin: Node.BottomStretch
        // Room between the words of neighbours; a long one takes two lines.
        size: "-16x42"
    }
}
