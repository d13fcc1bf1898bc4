import Fablewick

Node {
    pin: Node.Stretch
    Picture {
        fit: Picture.Cover
        pin: Node.Stretch
        source: "menu/backdrop"
    }
    ScrollArea {
        insets: [0, Theme.topBarHeight, 0, 0]
        name: "MainScrollView"
        pin: Node.Stretch
        Node {
            insets: [0, 14, 0, 44]
            name: "Viewport"
            pin: Node.Stretch
            Node {
                name: "Content"
                pin: Node.TopStretch
                Node {
                    name: "Slider"
                    pin: Node.TopStretch
                    size: "0x208"
                }
                Node {
                    active: false
                    at: "0,-218"
                    name: "GenreBlockRecent"
                    pin: Node.TopStretch
                    size: "0x320"
                    LineTitle {
                    }
                    Icon {
                        at: "0,-310"
                        fit: Picture.Distort
                        name: "Shelf"
                        pin: Node.TopStretch
                        size: "0x22"
                        source: "menu/shelf"
                    }
                    EmptyState {
                        at: "0,-24"
                        key: "MenuLineIsEmpty"
                    }
                    ScrollArea {
                        horizontal: true
                        insets: [0, 44, 0, 0]
                        name: "Books"
                        pin: Node.Stretch
                        vertical: false
                        Node {
                            name: "Content"
                            pin: Node.LeftStretch
                        }
                    }
                }
                BookTile {
                    active: false
                    at: "111,1"
                    name: "BookPattern"
                    pin: Node.Left
                    pivot: "0.5,0.5"
                }
                Node {
                    name: "Footer"
                    pin: Node.TopStretch
                    pivot: "0.5,0.8"
                    size: "0x60"
                    Body {
                        align: Qt.AlignLeft | Qt.AlignVCenter
                        color: Theme.mist
                        fontSize: Theme.captionSize
                        insets: [20, 0, 290, 0]
                        italic: true
                        key: "MenuFooterText"
                        pin: Node.Stretch
                    }
                    SecondaryButton {
                        at: "-168,0"
                        fontSize: Theme.captionSize
                        handler: "OpenVKPageFromFooter"
                        key: "MenuNetworkVK"
                        name: "VKButton"
                        pin: Node.Right
                        size: "110x46"
                    }
                    SecondaryButton {
                        at: "-18,0"
                        fontSize: Theme.captionSize
                        handler: "OpenFBPageFromFooter"
                        key: "MenuNetworkFB"
                        name: "FBButton"
                        pin: Node.Right
                        size: "140x46"
                    }
                }
            }
        }
    }
}
