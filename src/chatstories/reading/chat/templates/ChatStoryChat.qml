import Fablewick

Ground {
    Node {
        insets: [0, Theme.topBarHeight, 0, 0]
        name: "Body"
        pin: Node.Stretch
    }
    PageHeader {
        Title {
            fontSize: Theme.headingSize
            insets: [74, 4, 24, 4]
            name: "StoryName"
            overGround: true
            overflow: Label.Elide
            pin: Node.Stretch
            wrap: false
        }
    }
}
