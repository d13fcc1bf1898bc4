import Fablewick

// The bar at the top of a full page: a back button, the child "Title", and room on the right for one more.
Picture {
    property alias backHandler: back.handler
    property alias key: title.key

    color: Theme.ink
    colorEnd: Theme.night
    name: "Header"
    pin: Node.TopStretch
    size: Qt.size(0, Theme.topBarHeight)

    IconButton {
        id: back
        at: "14,0"
        handler: "Close"
        icon: "icons/back"
        key: "ControlBack"
        name: "BackButton"
        pin: Node.Left
    }
    Title {
        id: title
        fontSize: Theme.headingSize
        insets: [74, 4, 74, 4]
        lineSpacing: 1.1
        name: "Title"
        overGround: true
        pin: Node.Stretch
    }
    Picture {
        color: Theme.hairline
        pin: Node.BottomStretch
        size: "0x1"
    }
}
