import Fablewick

Button {
    property alias key: label.key

    borderColor: Theme.goldDeep
    borderWidth: 2
    fit: Picture.Cover
    handler: "ChooseFirstStoryHandler"
    radius: Theme.radius
    size: "0x132"

    ButtonScaleStates {
    }
    Title {
        id: label
        align: Qt.AlignLeft | Qt.AlignVCenter
        insets: [22, 12, 170, 12]
        name: "Text"
        overGround: true
        outlineColor: Theme.shadow
        pin: Node.Stretch
    }
}
