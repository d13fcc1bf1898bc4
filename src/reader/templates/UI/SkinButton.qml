import Fablewick

// A button of the skin with its label "Text".
Button {
    name: "Button"
    size: "170x60"
    slice: [56, 0, 56, 0]
    sliceScale: 0.5
    property alias textInsets: label.insets
    Title {
        id: label
        name: "Text"
        pin: Node.Stretch
        insets: [18, 6, 18, 10]
        fontSize: Theme.controlSize
        lineSpacing: 1.05
    }
}
