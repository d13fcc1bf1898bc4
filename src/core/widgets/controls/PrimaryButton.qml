import Fablewick

// The gold button: the thing to do on a screen. Its label is the child "Text".
Button {
    id: button

    property alias fontSize: label.fontSize
    // A built-in picture before the text, such as a currency.
    property string icon
    property alias iconColor: mark.color
    property alias key: label.key
    property alias textColor: label.color

    borderColor: "#80FFF0C2"
    borderWidth: 1.5
    color: Theme.gold
    colorEnd: Theme.goldDeep
    radius: Theme.controlHeight
    size: Qt.size(260, Theme.controlHeight)

    ButtonScaleStates {
    }
    Icon {
        id: mark
        active: button.icon !== ""
        at: "18,0"
        name: "Icon"
        pin: Node.Left
        source: button.icon
    }
    Caption {
        id: label
        bold: true
        color: Theme.text
        fontSize: Theme.controlSize
        insets: [button.icon ? 54 : 16, 4, button.icon ? 30 : 16, 5]
        lineSpacing: 1.1
        name: "Text"
        pin: Node.Stretch
        preferOneLine: true
    }
}
