import Fablewick

Node {
    blocksPointer: true
    name: "PlatesRoot"
    pin: Node.Stretch
    Node {
        active: false
        name: "PlatePattern"
        size: "504x208"
        Picture {
            borderColor: Theme.goldDeep
            borderWidth: 1.5
            fit: Picture.Cover
            name: "Image"
            radius: 18
            size: "483x206"
            Node {
                name: "PromoteVIPMode"
                pin: Node.Stretch
                Badge {
                    at: "22,-18"
                    key: "SliderVIPBadge"
                    pin: Node.TopLeft
                    size: "0x24"
                }
                PlateText {
                    at: "22,24"
                    color: Theme.gold
                    fontSize: 25
                    name: "OfferTitle"
                    size: "268x64"
                }
                PlateText {
                    align: Qt.AlignLeft | Qt.AlignTop
                    at: "22,-44"
                    bold: false
                    font: Theme.sans
                    fontSize: 16
                    name: "OfferDescription"
                    size: "256x66"
                }
            }
            Node {
                name: "PromoteVIPStoriesMode"
                pin: Node.Stretch
                Picture {
                    at: "12,9"
                    color: Theme.shade
                    pin: Node.BottomLeft
                    radius: 10
                    size: "196x44"
                    Caption {
                        color: Theme.light
                        fontSize: 15
                        insets: [8, 2, 8, 2]
                        lineSpacing: 1.15
                        name: "OfferDescription"
                        pin: Node.Stretch
                    }
                }
            }
            Node {
                name: "PromoteOffersMode"
                pin: Node.Stretch
                PlateText {
                    at: "22,40"
                    name: "OfferTitle"
                    size: "260x76"
                }
                PlateText {
                    at: "22,-36"
                    bold: false
                    fontSize: 18
                    name: "OfferDescription"
                    size: "260x72"
                }
            }
            Node {
                name: "PromoteHardStartOfferMode"
                pin: Node.Stretch
                PlateText {
                    at: "22,36"
                    color: Theme.gold
                    key: "HOM_StartOfferTitle"
                    name: "OfferTitle"
                    size: "240x76"
                }
                PlateTimer {
                }
            }
            Node {
                name: "PromoteHardSpecialOfferMode"
                pin: Node.Stretch
                PlateText {
                    at: "22,52"
                    color: Theme.gold
                    fontSize: 25
                    key: "SliderSpecialOfferTitle"
                    name: "OfferTitle"
                    size: "240x64"
                }
                Picture {
                    at: "204,-30"
                    borderColor: Theme.gold
                    borderWidth: 2
                    color: Theme.rose
                    colorEnd: "#8E3B55"
                    name: "Profit"
                    pin: Node.Left
                    radius: 52
                    size: "104x104"
                    Title {
                        fontSize: 17
                        insets: [10, 8, 10, 10]
                        lineSpacing: 1
                        name: "ProfitLabel"
                        overGround: true
                        pin: Node.Stretch
                        rich: true
                    }
                }
                PlateTimer {
                }
            }
        }
    }
    Node {
        at: "0,14"
        name: "Points"
        pin: Node.Bottom
        Picture {
            active: false
            blocksPointer: false
            color: "#80FBF3E4"
            name: "BlackPointPattern"
            radius: 3
            size: "6x6"
        }
        Picture {
            blocksPointer: false
            color: Theme.gold
            name: "WhitePoint"
            radius: 4
            size: "8x8"
        }
    }
}
