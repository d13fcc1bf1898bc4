import Fablewick

// A link: text that can be tapped.
Button {
    property alias key: label.key
    property bool overGround
    property alias textColor: label.color

    size: "260x44"

    ButtonScaleStates {
    }
    Caption {
        id: label
        bold: true
        color: parent.overGround ? Theme.gold : Theme.dusk
        name: "Text"
        pin: Node.Stretch
    }
}
