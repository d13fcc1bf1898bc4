import Fablewick

// It drops over the top bar, which the player knows, rather than over what the screen shows below it.
Button {
    at: "0,-5"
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
        padding: [20, 9, 20, 10]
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
