import Fablewick

Node {
    property alias key: description.key
    property alias picture: banner.source
    size: "453x132"
    Button {
        id: banner
        name: "PremiumIcon"
        pin: Node.Stretch
        radius: Theme.radius
        borderColor: Theme.goldDeep
        borderWidth: 1.5
        handler: "ShowVIP_Window"
        ButtonScaleStates {
        }
        Title {
            name: "PremiumTitle"
            pin: Node.TopLeft
            at: "20,-12"
            size: "280x38"
            align: Qt.AlignLeft | Qt.AlignVCenter
            color: Theme.gold
            fontSize: 25
            wrap: false
            key: "ShopPremiumBlockTitle"
        }
        Caption {
            id: description
            name: "PremiumDescription"
            pin: Node.TopLeft
            at: "20,-52"
            size: "276x68"
            align: Qt.AlignLeft | Qt.AlignTop
            color: Theme.light
        }
    }
}
