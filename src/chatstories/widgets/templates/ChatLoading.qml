import Fablewick

Dimmer {
    Icon {
        at: "0,20"
        name: "Spinner"
        size: "64x64"
        source: "decor/spinner"
    }
    // The dots have a place of their own, so that the word stands still while they grow.
    Node {
        at: "0,-40"
        size: "300x32"

        HorizontalLayout {
            align: Qt.AlignCenter
        }
        Caption {
            fitWidth: true
            fontSize: Theme.controlSize
            name: "Text"
            overGround: true
            size: "0x32"
            wrap: false
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            fontSize: Theme.controlSize
            name: "Dots"
            overGround: true
            size: "28x32"
            wrap: false
        }
    }
}
