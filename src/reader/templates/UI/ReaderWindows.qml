import Fablewick

Node {
    name: "WindowsAndNotifications"
    pin: Node.Stretch
    Node {
        name: "ChooseYourLook"
        pin: Node.Stretch
        WindowShade {
            color: "#730E0918"
        }
        PortraitNiche {
            name: "3Variant"
            at: "5,295"
        }
        PortraitNiche {
            name: "1Variant"
            at: "-115,55"
        }
        PortraitNiche {
            name: "2Variant"
            at: "125,55"
        }
        SkinPlate {
            name: "TextBlock"
            at: "0,-225"
            size: "490x110"
            Title {
                name: "Text"
                at: "0,3"
                size: "420x60"
                fontSize: 26
            }
        }
        SkinButton {
            name: "AcceptButton"
            at: "0,-325"
            size: "290x58"
        }
    }
    Node {
        name: "TypeYourName"
        pin: Node.Stretch
        WindowShade {
            color: "#730E0918"
        }
        SkinPlate {
            name: "InputParent"
            at: "0,70"
            size: "490x230"
            PopIn {
                fromScale: 0.93
            }
            Title {
                name: "TypeNameLabel"
                at: "0,56"
                size: "410x48"
                fontSize: 26
            }
            Ornament {
                at: "0,18"
            }
            InputField {
                name: "InputField"
                at: "0,-36"
                size: "360x56"
                centered: true
                characterLimit: 16
                font: Theme.serif
                fontSize: 24
                textColor: Theme.text
                padding: [16, 10, 16, 8]
                Body {
                    name: "Placeholder"
                    pin: Node.Stretch
                    insets: [16, 6, 16, 6]
                    color: Theme.textMuted
                    fontSize: 24
                    italic: true
                }
            }
        }
        SkinButton {
            name: "AcceptButton"
            at: "0,-90"
            size: "290x58"
        }
    }
    Node {
        name: "Wardrobe"
        pin: Node.Stretch
        OutfitNiche {
            name: "3Variant"
            at: "0,245"
        }
        OutfitNiche {
            name: "1Variant"
            at: "-122,-15"
        }
        OutfitNiche {
            name: "2Variant"
            at: "122,-15"
        }
        SkinPicture {
            name: "TextBlock"
            at: "0,-245"
            size: "490x100"
            Title {
                name: "Text"
                at: "0,3"
                size: "380x56"
                fontSize: 26
            }
        }
        SkinButton {
            name: "AcceptButton"
            at: "0,-338"
            size: "290x58"
        }
    }
    Node {
        name: "EndChapterWindow"
        pin: Node.Stretch
        PopIn {
        }
        WindowShade {
        }
        SkinPicture {
            name: "Afterglow"
            size: "760x1120"
            source: "reader/afterglow"
        }
        SkinPlate {
            name: "BackgroundHuge"
            at: "0,20"
            size: "490x480"
        }
        Icon {
            name: "Crest"
            at: "0,256"
            size: "132x44"
            source: "decor/crest"
        }
        // It grows upwards, so that the reward's line always lies beside the diamond.
        Body {
            name: "Text1"
            at: "0,46"
            pivot: "0.5,0"
            size: "420x0"
            fitHeight: true
            maxSize: "0x184"
            fontSize: 26
        }
        SkinPicture {
            name: "DiamondIcon"
        }
        Ornament {
            name: "Rule"
            at: "0,8"
        }
        Body {
            name: "Text2"
            pivot: "0.516,1"
            size: "410x140"
            italic: true
        }
        Icon {
            name: "Finale"
            at: "0,-100"
            size: "240x160"
            source: "reader/finale"
        }
        Node {
            name: "SmallButtonLeft"
            at: "-148,-264"
            SkinButton {
            }
        }
        Node {
            name: "ContinueButtonRight"
            at: "102,-264"
            SkinButton {
                size: "240x60"
                textInsets: [26, 6, 26, 10]
                Title {
                    name: "Amount"
                    at: "58,2"
                    size: "20x36"
                    fontSize: 22
                }
                SkinPicture {
                    name: "KeyIcon"
                    at: "86,2"
                    size: "34x34"
                }
            }
        }
        // The timer reads as one phrase with the words above it.
        Node {
            name: "RestartButtonRight"
            at: "102,-264"
            SkinButton {
                size: "260x66"
                textInsets: [18, 30, 18, 4]
                Caption {
                    name: "Caption"
                    key: "InBookNextChapterIn"
                    pin: Node.Top
                    at: "0,-6"
                    size: "236x24"
                    fontSize: 17
                }
            }
        }
        // Offered once the book is over.
        Node {
            name: "ReadAgainButtonRight"
            at: "102,-264"
            SkinButton {
                size: "240x60"
            }
        }
    }
    Node {
        name: "BuyResWindow"
        pin: Node.Stretch
        PopIn {
        }
        WindowShade {
        }
        SkinPlate {
            name: "BackgroundHuge"
            at: "0,20"
            size: "490x560"
        }
        Icon {
            name: "Crest"
            at: "0,296"
            size: "132x44"
            source: "decor/crest"
        }
        Body {
            name: "Text1"
            at: "0,162"
            size: "416x216"
        }
        SkinPicture {
            name: "KeyIcon"
        }
        Title {
            name: "PremiumCount"
            size: "110x60"
            fontSize: 44
            wrap: false
        }
        Node {
            name: "DiamondIcon"
        }
        Node {
            name: "SmallButtonLeft"
            at: "-108,-200"
            SkinButton {
                size: "204x60"
            }
        }
        Node {
            name: "SmallButtonRight"
            at: "108,-200"
            SkinButton {
                size: "204x60"
            }
        }
    }
    Node {
        name: "SmallWindow"
        pin: Node.Stretch
        PopIn {
        }
        WindowShade {
        }
        // The button lies on the plate, as in the other windows.
        SkinPlate {
            name: "BackgroundHuge"
            at: "0,20"
            size: "450x240"
        }
        Body {
            name: "Text"
            at: "0,62"
            size: "380x110"
        }
        Node {
            name: "SmallButtonLeft"
            at: "0,-46"
            SkinButton {
            }
        }
    }
    SkinPicture {
        name: "Notification"
        at: "0,290"
        size: "380x56"
        PopIn {
            fromScale: 0.9
        }
        Body {
            name: "Text"
            overGround: true
            pin: Node.Stretch
            insets: [40, 6, 40, 8]
            fontSize: 19
            lineSpacing: 1.1
        }
    }
}
