import Fablewick

Dimmer {
    Picture {
        pin: Node.BottomStretch
        at: "0,-24"
        fitHeight: true
        radius: Theme.radiusLarge
        color: "#F4F2F7"
        VerticalLayout {
            align: Qt.AlignHCenter
            fill: true
            spacing: 10
            padding: [28, 24, 28, 40]
        }
        Badge {
            key: "PurchaseSheetTitle"
        }
        Node {
            size: "0x64"
            Icon {
                name: "Picture"
                pin: Node.Left
                size: "64x64"
                source: "shop/diamonds_3"
            }
            Caption {
                name: "Product"
                pin: Node.Stretch
                insets: [76, 0, 130, 0]
                align: Qt.AlignLeft | Qt.AlignVCenter
                color: Theme.text
                fontSize: Theme.controlSize
            }
            Caption {
                name: "Price"
                pin: Node.Right
                size: "126x40"
                align: Qt.AlignRight | Qt.AlignVCenter
                bold: true
                color: Theme.text
                fontSize: 26
            }
        }
        Caption {
            fitHeight: true
            fontSize: 15
            key: "PurchaseSheetNote"
        }
        ButtonRow {
            SecondaryButton {
                name: "CancelButton"
                flex: 1
                key: "PurchaseSheetCancel"
                handler: "Cancel"
            }
            PrimaryButton {
                name: "BuyButton"
                flex: 1
                key: "PurchaseSheetBuy"
                handler: "Buy"
            }
        }
        ButtonRow {
            size: "0x44"
            TextButton {
                name: "FailButton"
                flex: 1
                key: "StandInFail"
                handler: "Fail"
            }
            TextButton {
                name: "LateButton"
                flex: 1
                key: "PurchaseSheetLate"
                handler: "BuyAndDeliverLate"
            }
        }
    }
}
