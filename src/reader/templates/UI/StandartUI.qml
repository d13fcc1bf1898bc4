import Fablewick

// The reader screen of every book that brings only a skin. docs/templates.md lists the parts that code needs.
// On a tall screen the portraits and the text are scaled and then moved up. Their low pivots take most of
// that move back, so that the story stays within reach of the thumb.
Node {
    pin: Node.Stretch
    Node {
        name: "TopAndCharacter"
        pin: Node.Stretch
        Node {
            name: "Root"
            size: "515x915.56"
            Picture {
                name: "LocationBackground"
                size: "515x915.56"
                fit: Picture.Cover
            }
            Node {
                name: "MainHeroRolBlock"
                pin: Node.Left
                at: "156,-72"
                PortraitNiche {
                    name: "5Agnle"
                    at: "0,-360"
                    pivot: "0.5,-1.023"
                    localScale: "0.88,0.88"
                    mirrored: true
                }
            }
            Node {
                name: "SecondRoleBlock"
                pin: Node.Right
                at: "-156,-72"
                PortraitNiche {
                    name: "5Agnle"
                    at: "0,-360"
                    pivot: "0.5,-1.023"
                    localScale: "0.88,0.88"
                }
            }
            // Code gives it a phone's size; the scale makes it reach a tablet's edges.
            Button {
                name: "ContinueHandlerWrapper"
                localScale: "2,1.1"
                LocalizedText {
                    key: "InBookContinueArea"
                }
            }
            ReaderTopBlock {
            }
        }
    }
    Node {
        name: "TextAndChoices"
        pin: Node.Stretch
        Node {
            name: "Root"
            at: "0,-360"
            pivot: "0.5,0.05"
            size: "515x800"
            Node {
                name: "MainHeroBlock"
                Node {
                    name: "TextBlock"
                    LinePlates {
                    }
                    LineText {
                    }
                }
                ReaderChoiceBlock {
                }
                SpeakerName {
                    at: "132,-48"
                }
            }
            Node {
                name: "SecondRoleBlock"
                LinePlates {
                }
                LineText {
                }
                SpeakerName {
                    at: "-132,-48"
                }
            }
            LinePlates {
                name: "TellerBlock"
                at: "0,-50"
                LineText {
                    italic: true
                }
            }
        }
        ReaderWindows {
        }
    }
}
