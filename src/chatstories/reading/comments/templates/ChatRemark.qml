import Fablewick

// A message of the chapter, and under it what the moderator says about it.
Card {
    fitHeight: true
    VerticalLayout {
        fill: true
        padding: [14, 14, 14, 16]
        spacing: 12
    }
    Plate {
        borderWidth: 0
        fitHeight: true
        radius: Theme.radius
        VerticalLayout {
            fill: true
            padding: [16, 10, 16, 12]
        }
        Body {
            name: "Replica"
            align: Qt.AlignLeft | Qt.AlignTop
            fitHeight: true
            fontSize: 19
        }
    }
    Node {
        fitHeight: true
        VerticalLayout {
            fill: true
            padding: [40, 0, 0, 0]
        }
        Icon {
            at: "6,-1"
            color: Theme.rose
            ignoreLayout: true
            pin: Node.TopLeft
            size: "24x24"
            source: "icons/flag"
        }
        Caption {
            name: "Remark"
            align: Qt.AlignLeft | Qt.AlignTop
            color: Theme.light
            fitHeight: true
            fontSize: 19
        }
    }
}
