import Fablewick

// A link: text that can be tapped.
Button {
    property alias key: label.key
    property bool onGround
    property alias textColor: label.color

    size: "260x44"

    ButtonScaleStates {
    }
    Caption {
        id: label
        bold: true
        color: parent.onGround ? Theme.gold : Theme.dusk
        name: "Text"
        pin: Node.Stretch
    }
}
