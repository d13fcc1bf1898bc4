import Fablewick

// Who invited the player: a picture, and a name that may take a second line.
Node {
    fitHeight: true
    name: "Inviter"

    HorizontalLayout {
        align: Qt.AlignVCenter
        padding: [8, 0, 0, 0]
        spacing: 16
    }
    SocialPhoto {
        size: "76x76"
    }
    Node {
        fitHeight: true
        flex: 1
        VerticalLayout {
            fill: true
            spacing: 2
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            fitHeight: true
            key: "social_weclome_ui_invite"
            name: "Title"
        }
        Title {
            align: Qt.AlignLeft | Qt.AlignVCenter
            fitHeight: true
            fontSize: Theme.headingSize
            maxSize: "0x64"
            name: "Name"
            overflow: Label.Elide
        }
    }
}
