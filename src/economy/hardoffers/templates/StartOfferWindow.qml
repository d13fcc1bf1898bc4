import Fablewick

HardOfferFrame {
    frameSize: "484x648"
    picture: "hardoffers/background_0"
    pictureSize: "452x176"
    key: "HOM_StartOfferTitle"
    StartOfferPack {
        name: "Pack0"
        at: "-153,-282"
        argument: 0
    }
    StartOfferPack {
        name: "Pack1"
        at: "0,-282"
        argument: 1
    }
    StartOfferPack {
        name: "Pack2"
        at: "153,-282"
        argument: 2
    }
    Plate {
        pin: Node.Bottom
        at: "0,16"
        size: "452x62"
        radius: Theme.radius
        Icon {
            pin: Node.Left
            at: "14,0"
            size: "42x42"
            source: "currency/diamond"
        }
        Title {
            name: "BonusValue"
            pin: Node.Left
            at: "58,0"
            size: "62x40"
            wrap: false
        }
        Caption {
            name: "BonusDescription"
            pin: Node.Stretch
            insets: [126, 6, 12, 6]
            align: Qt.AlignLeft | Qt.AlignVCenter
            color: Theme.text
        }
    }
}
