import Fablewick

// A message's plate. It is as wide as its text, up to a cap, or holds a picture.
Picture {
    id: bubble
    property alias align: text.align
    property alias italic: text.italic
    property bool named: true
    property alias textColor: text.color
    property int widest: 320

    blocksPointer: false
    fitHeight: true
    fitWidth: true
    name: "Bubble"
    radius: 18
    VerticalLayout {
        padding: [16, 10, 16, 12]
        spacing: 2
    }
    Caption {
        active: bubble.named
        align: Qt.AlignLeft | Qt.AlignVCenter
        bold: true
        color: Theme.dusk
        fitWidth: true
        fontSize: 15
        maxSize: Qt.size(bubble.widest, 0)
        name: "AuthorName"
        overflow: Label.Elide
        size: "0x22"
        wrap: false
    }
    Body {
        id: text
        align: Qt.AlignLeft | Qt.AlignTop
        fitHeight: true
        fitWidth: true
        fontSize: 20
        maxSize: Qt.size(bubble.widest, 0)
        name: "Text"
    }
    Picture {
        color: Theme.hairline
        fit: Picture.Cover
        name: "Image"
        radius: 10
        size: "210x300"
    }
    Picture {
        active: false
        blocksPointer: false
        borderColor: Theme.diamond
        borderWidth: 3
        ignoreLayout: true
        insets: [-3, -3, -3, -3]
        name: "SelectedBorder"
        pin: Node.Stretch
        radius: 21
    }
}
