import Fablewick

Node {
    name: "Inviter"
    size: "0x76"

    SocialPhoto {
        at: "36,0"
        pin: Node.Left
        size: "76x76"
    }
    Caption {
        align: Qt.AlignLeft | Qt.AlignVCenter
        insets: [128, 8, 0, 42]
        key: "social_weclome_ui_invite"
        name: "Title"
        pin: Node.Stretch
    }
    Title {
        align: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: Theme.headingSize
        insets: [128, 34, 0, 8]
        name: "Name"
        overflow: Label.Elide
        pin: Node.Stretch
        wrap: false
    }
}
