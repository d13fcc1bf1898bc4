import Fablewick

Node {
    blocksPointer: true
    pin: Node.Stretch

    Node {
        name: "Picture"
        size: "516x688"
        Picture {
            name: "BottomPanel"
            pin: Node.Bottom
            size: "516x346"
            source: "launch/lake"
        }
        Picture {
            name: "TopPanel"
            pin: Node.Top
            size: "516x344"
            source: "launch/sky"
            Title {
                at: "0,66"
                color: Theme.gold
                fontSize: Theme.displaySize
                key: "AppTitle"
                letterSpacing: 1
                size: "290x60"
            }
            Ornament {
                at: "0,31"
                size: "150x12"
            }
            Body {
                at: "0,11"
                fontSize: Theme.smallSize
                italic: true
                key: "LaunchTagline"
                name: "Tagline"
                overGround: true
                size: "280x24"
            }
        }
    }
    Node {
        at: "0,-30"
        name: "ProgressBlock"
        ProgressLine {
            fillName: "FillLine"
        }
    }
}
