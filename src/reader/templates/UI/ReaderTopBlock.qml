import Fablewick

// On a tall screen the plates are scaled and then moved up. Their pivots lie far below them, which takes that
// move back and keeps the bar in one row.
Node {
    name: "TopBlock"
    pin: Node.Stretch
    SkinPicture {
        name: "Shade"
        pin: Node.Top
        size: "900x130"
        color: "#990E0918"
        colorEnd: "#000E0918"
    }
    Button {
        name: "HomeButton"
        pin: Node.TopLeft
        pivot: "0.5,0.5"
        at: "46,-42"
        size: "52x52"
        LocalizedText {
            key: "InBookHomeButton"
        }
    }
    SkinPicture {
        name: "PremiumResPlate"
        pin: Node.Top
        pivot: "0.5,-3.7"
        at: "-89,-210"
        size: "184x40"
        Counter {
            name: "res_keys"
            at: "-45,1"
            size: "28x28"
        }
        SkinPicture {
            name: "plus_icon"
            at: "-19,1"
            size: "21x21"
        }
        Counter {
            name: "res_premium"
            at: "42,1"
            size: "38x28"
        }
        SkinPicture {
            name: "plus_icon"
            at: "73,1"
            size: "21x21"
        }
    }
    Node {
        name: "ResourcesPlateType1"
        pin: Node.TopRight
        pivot: "1,-0.75"
        at: "-10,-92"
        size: "210x40"
        CurrencyPlate {
        }
    }
    Node {
        name: "ResourcesPlateType2"
        pin: Node.TopRight
        pivot: "1,-0.75"
        at: "-10,-92"
        size: "210x40"
        CurrencyPlate {
            at: "-70,0"
        }
        CurrencyPlate {
            name: "dynamic"
        }
    }
    // As wide as its words, which wrap only past the width of the top bar's left half.
    SkinPicture {
        name: "WarningBlock"
        pin: Node.TopLeft
        at: "22,-82"
        size: "0x54"
        fitWidth: true
        radius: 27
        color: "#E615101F"
        borderColor: Theme.goldDeep
        borderWidth: 1
        HorizontalLayout {
            padding: [56, 4, 16, 6]
            align: Qt.AlignLeft | Qt.AlignVCenter
        }
        PopIn {
        }
        SkinPicture {
            name: "WarnIcon"
            ignoreLayout: true
            pin: Node.Left
            at: "8,0"
            size: "40x40"
        }
        Body {
            name: "Text"
            overGround: true
            size: "0x44"
            fitWidth: true
            maxSize: "300x0"
            align: Qt.AlignLeft | Qt.AlignVCenter
            fontSize: 16
            italic: true
            lineSpacing: 1.15
        }
    }
    SkinPicture {
        name: "IncreaseResources"
        pin: Node.TopRight
        pivot: "1,2.6"
        at: "-16,-220"
        size: "112x38"
        PopIn {
        }
        Counter {
            name: "Value"
            at: "16,1"
            size: "60x32"
            fontSize: 22
        }
    }
}
