import Fablewick

Node {
    name: "ChoiceBlock"
    SkinPicture {
        name: "ChoiceWith2Lines"
        at: "0,-234"
        size: "474x160"
    }
    SkinPicture {
        name: "ChoiceWith3Lines"
        at: "0,-266"
        size: "474x224"
    }
    SkinPicture {
        name: "ChoiceWith4Lines"
        at: "0,-298"
        size: "474x288"
    }
    SkinPlate {
        name: "TextBackground"
        at: "0,-111"
        size: "490x122"
    }
    LineText {
        at: "0,-110"
        size: "424x80"
        italic: true
    }
    Node {
        name: "TimerBlock"
        at: "132,14"
        SkinPicture {
            name: "TimerIcon"
            size: "72x72"
            Counter {
                at: "0,-2"
                size: "40x36"
                fontSize: 25
            }
        }
    }
    Node {
        name: "PatternLine1"
        at: "0,-204"
        size: "450x58"
        SkinPicture {
            name: "Background"
            pin: Node.Stretch
            SkinPicture {
                name: "BlockedBack"
                pin: Node.Stretch
            }
            Body {
                name: "PhraseText"
                pin: Node.Left
                at: "32,2"
                size: "380x46"
                align: Qt.AlignLeft | Qt.AlignVCenter
            }
            Caption {
                name: "ResCountText"
                pin: Node.Right
                at: "-54,2"
                size: "62x40"
                align: Qt.AlignRight | Qt.AlignVCenter
                bold: true
                color: Theme.text
                fontSize: 22
                wrap: false
            }
        }
        SkinPicture {
            name: "LockIcon"
            at: "-201,2"
            size: "36x36"
        }
    }
    Node {
        name: "PatternLine2"
        at: "0,-268"
    }
}
