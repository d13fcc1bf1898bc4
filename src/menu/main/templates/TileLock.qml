import Fablewick

// Veils a book whose next chapter is not out yet; "Text" is the time left.
Picture {
    property alias icon: mark.source

    blocksPointer: false
    color: "#A615101F"
    insets: [2, 2, 2, 2]
    pin: Node.Stretch
    radius: 9
    Icon {
        id: mark
        at: "0,30"
        color: Theme.gold
        size: "46x46"
    }
    Title {
        at: "0,-16"
        fontSize: Theme.headingSize
        name: "Text"
        overGround: true
        size: "166x36"
        wrap: false
    }
}
