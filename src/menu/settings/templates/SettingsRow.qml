import Fablewick

Node {
    id: row

    property alias switchHandler: toggle.handler
    property alias icon: mark.source
    property string key
    property alias switchName: toggle.name

    size: "0x48"
    Icon {
        id: mark
        color: Theme.dusk
        pin: Node.Left
    }
    Body {
        align: Qt.AlignLeft | Qt.AlignVCenter
        insets: [46, 0, 84, 0]
        key: row.key
        pin: Node.Stretch
    }
    Switch {
        id: toggle
        key: row.key
        pin: Node.Right
    }
}
