import Fablewick

Button {
    color: Theme.plumLight
    colorEnd: Theme.plum
    handler: "OnClick"
    radius: Theme.radius
    size: "469x160"
    Picture {
        blocksPointer: false
        fit: Picture.Cover
        name: "Image"
        pin: Node.Left
        radius: Theme.radius
        size: "96x160"
    }
    Node {
        insets: [110, 8, 12, 8]
        pin: Node.Stretch
        VerticalLayout {
            fill: true
        }
        Title {
            align: Qt.AlignLeft | Qt.AlignVCenter
            fontSize: Theme.headingSize
            name: "Name"
            overGround: true
            overflow: Label.Elide
            size: "0x34"
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            name: "Author"
            overGround: true
            overflow: Label.Elide
            size: "0x28"
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            name: "Description"
            overGround: true
            overflow: Label.Elide
            size: "0x52"
        }
        Node {
            size: "0x28"
            HorizontalLayout {
                align: Qt.AlignVCenter
                spacing: 4
            }
            Caption {
                align: Qt.AlignLeft | Qt.AlignVCenter
                flex: 1
                name: "Genre"
                overGround: true
                overflow: Label.Elide
                size: "0x28"
            }
            Caption {
                align: Qt.AlignLeft | Qt.AlignVCenter
                flex: 1
                name: "Status"
                overGround: true
                overflow: Label.Elide
                size: "0x28"
            }
            Icon {
                size: "16x16"
                source: "icons/heart"
            }
            Caption {
                align: Qt.AlignLeft | Qt.AlignVCenter
                name: "Likes"
                overGround: true
                overflow: Label.Elide
                size: "44x28"
            }
            Icon {
                size: "16x16"
                source: "icons/eye"
            }
            Caption {
                align: Qt.AlignLeft | Qt.AlignVCenter
                name: "Viewers"
                overGround: true
                overflow: Label.Elide
                size: "44x28"
            }
        }
    }
}
