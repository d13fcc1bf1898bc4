import Fablewick

Picture {
    color: Theme.ink
    pin: Node.Stretch
    PopIn {
    }
    Picture {
        fit: Picture.Cover
        insets: [0, -200, 0, 130]
        name: "Image"
        pin: Node.Stretch
    }
    Picture {
        color: "#E615101F"
        fitHeight: true
        pin: Node.BottomStretch
        VerticalLayout {
            align: Qt.AlignHCenter
            fill: true
            padding: [40, 4, 40, 36]
            spacing: 14
        }
        Picture {
            color: "#E615101F"
            colorEnd: "#0015101F"
            ignoreLayout: true
            localScale: "1,-1"
            pin: Node.TopStretch
            size: "0x120"
        }
        Title {
            color: Theme.gold
            fitHeight: true
            fontSize: 32
            maxSize: "0x90"
            name: "Title"
        }
        Ornament {
        }
        Body {
            fitHeight: true
            fontSize: 19
            maxSize: "0x180"
            name: "Description"
            overGround: true
        }
        Caption {
            fitHeight: true
            italic: true
            key: "UnvailableLanguageForBook"
            name: "LanguageNotice"
            overGround: true
        }
        Node {
            size: Qt.size(0, Theme.controlHeight)
            PricedButton {
                currency: "currency/diamond"
                handler: "Read"
                name: "ReadButton"
            }
        }
    }
    IconButton {
        at: "-16,-56"
        handler: "Close"
        icon: "icons/close"
        key: "ControlClose"
        name: "CloseButton"
        pin: Node.TopRight
    }
}
