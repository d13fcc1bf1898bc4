import Fablewick

// The plate of a window. It stacks its children at its full width and is as high as they need.
Plate {
    id: frame

    // With a handler the frame has the small close button.
    property string closeHandler
    property alias spacing: column.spacing

    fitHeight: true
    name: "Window"
    size: Qt.size(Theme.windowWidth, 0)

    VerticalLayout {
        id: column
        align: Qt.AlignHCenter
        fill: true
        padding: [32, 44, 32, 32]
        spacing: Theme.gap
    }
    PopIn {
        fromScale: 0.93
    }
    KeepsClear {
        above: 22
    }
    Picture {
        blocksPointer: false
        borderColor: "#66CB9234"
        borderWidth: 1
        ignoreLayout: true
        insets: [8, 8, 8, 8]
        pin: Node.Stretch
        radius: Theme.radiusLarge - 7
    }
    Icon {
        at: "0,0"
        ignoreLayout: true
        pin: Node.Top
        pivot: "0.5,0.5"
        size: "132x44"
        source: "decor/crest"
    }
    IconButton {
        active: frame.closeHandler !== ""
        at: "12,12"
        handler: frame.closeHandler
        icon: "icons/close"
        ignoreLayout: true
        key: "ControlClose"
        name: "CloseButton"
        pin: Node.TopRight
    }
}
