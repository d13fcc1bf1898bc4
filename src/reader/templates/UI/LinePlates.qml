import Fablewick

// The four plates of which a line takes one. They hang from the same upper edge.
Node {
    name: "Backgrounds"
    SkinPlate {
        name: "BackgroundSmall"
        at: "0,-114"
    }
    SkinPlate {
        name: "BackgroundMedium"
        at: "0,-134"
        size: "490x168"
    }
    SkinPlate {
        name: "BackgroundBig"
        at: "0,-159"
        size: "490x218"
    }
    SkinPlate {
        name: "BackgroundHuge"
        at: "0,-195"
        size: "490x290"
    }
}
