import Fablewick

Node {
    fitHeight: true
    size: "471x0"
    VerticalLayout {
        spacing: 14
    }
    Picture {
        fit: Picture.Cover
        name: "Photo"
        radius: 32
        size: "64x64"
    }
    Node {
        fitHeight: true
        name: "Posters"
        size: "471x0"
        GridLayout {
            spacing: 14
        }
    }
}
