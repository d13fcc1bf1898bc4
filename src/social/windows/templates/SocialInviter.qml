import Fablewick

// Who invited the player: a picture, and a name that may take a second line, centred together.
Node {
    fitHeight: true
    name: "Inviter"

    HorizontalLayout {
        align: Qt.AlignCenter
        spacing: 16
    }
    SocialPhoto {
        size: "76x76"
    }
    Node {
        fitHeight: true
        fitWidth: true
        VerticalLayout {
            spacing: 2
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            fitHeight: true
            fitWidth: true
            key: "social_weclome_ui_invite"
            maxSize: "250x0"
            name: "Title"
        }
        Title {
            align: Qt.AlignLeft | Qt.AlignVCenter
            fitHeight: true
            fitWidth: true
            fontSize: Theme.headingSize
            maxSize: "250x64"
            name: "Name"
            overflow: Label.Elide
        }
    }
}
