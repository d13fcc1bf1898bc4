import Fablewick

// A text field. The key gives its placeholder and accessible name.
InputField {
    id: field

    property string key

    borderColor: Theme.goldDeep
    borderWidth: 1.5
    color: Theme.paper
    fontSize: Theme.controlSize
    radius: Theme.radius
    size: "380x56"
    textColor: Theme.text

    LocalizedText {
        key: field.key
    }
    Caption {
        align: (field.centered ? Qt.AlignHCenter : Qt.AlignLeft) | (field.multiLine ? Qt.AlignTop : Qt.AlignVCenter)
        fontSize: field.fontSize
        insets: [16, 12, 16, 12]
        key: field.key
        name: "Placeholder"
        opacity: 0.7
        pin: Node.Stretch
    }
}
