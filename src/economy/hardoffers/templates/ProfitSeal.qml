import Fablewick

Icon {
    property alias fontSize: label.fontSize
    name: "Profit"
    source: "hardoffers/seal"
    localRotation: -8
    Caption {
        id: label
        name: "Text"
        anchorMin: "0.15,0.15"
        anchorMax: "0.85,0.85"
        rich: true
        bold: true
        color: Theme.light
        lineSpacing: 1.05
        wrap: false
    }
}
