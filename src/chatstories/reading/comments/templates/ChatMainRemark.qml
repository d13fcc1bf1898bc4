import Fablewick

Card {
    borderColor: Theme.goldDeep
    borderWidth: 1.5
    fitHeight: true
    VerticalLayout {
        fill: true
        padding: [20, 14, 20, 16]
        spacing: 6
    }
    Title {
        name: "Replica"
        align: Qt.AlignLeft | Qt.AlignTop
        color: Theme.gold
        fitHeight: true
        fontSize: Theme.headingSize
    }
    Caption {
        name: "Remark"
        align: Qt.AlignLeft | Qt.AlignTop
        color: Theme.light
        fitHeight: true
        fontSize: 19
    }
}
