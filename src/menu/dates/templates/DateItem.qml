import Fablewick

Button {
    borderColor: Theme.goldDeep
    borderWidth: 1.5
    color: "#7A3560"
    colorEnd: Theme.plum
    handler: "Open"
    radius: 16
    size: "360x172"
    ButtonScaleStates {
    }
    Icon {
        at: "-8,6"
        color: "#26D9798F"
        pin: Node.BottomRight
        size: "110x110"
        source: "icons/heart"
    }
    Picture {
        at: "10,0"
        fit: Picture.Cover
        name: "Image"
        pin: Node.Left
        radius: 9
        size: "109x152"
    }
    Title {
        align: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: Theme.headingSize
        insets: [136, 18, 14, 62]
        lineSpacing: 1.15
        name: "DateName"
        overGround: true
        pin: Node.Stretch
    }
    Caption {
        align: Qt.AlignLeft | Qt.AlignTop
        color: "#F3B9C6"
        fontSize: 15
        insets: [136, 114, 44, 12]
        key: "DatesItemText"
        name: "DateText"
        pin: Node.Stretch
    }
    Icon {
        at: "-8,8"
        name: "FinishedState"
        pin: Node.BottomRight
        size: "36x36"
        source: "menu/finished"
    }
}
