import Fablewick

Button {
    at: "0,-84"
    borderColor: Theme.goldDeep
    borderWidth: 1.5
    color: Theme.parchment
    fitHeight: true
    handler: "Hide"
    pin: Node.Top
    radius: Theme.radius
    size: "440x0"

    VerticalLayout {
        fill: true
        padding: [20, 14, 20, 16]
    }
    Caption {
        color: Theme.text
        fitHeight: true
        fontSize: Theme.controlSize
        maxSize: "0x220"
        name: "Text"
        overflow: Label.Elide
    }
}
