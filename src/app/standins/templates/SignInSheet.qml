import Fablewick

PhoneSheet {
    key: "SignInSheetTitle"

    Caption {
        fitHeight: true
        fontSize: 15
        key: "SignInSheetNote"
    }
    SignInAccount {
        argument: 0
        color1: "#B4577A"
        handler: "SignInAs"
        key: "SignInSheetFirst"
        name: "FirstProfile"
    }
    SignInAccount {
        argument: 1
        color1: "#3F7A8C"
        handler: "SignInAs"
        key: "SignInSheetSecond"
        name: "SecondProfile"
    }
    Node {
        size: "0x56"
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            color: Theme.text
            insets: [8, 0, 96, 0]
            key: "SignInSheetMember"
            pin: Node.Stretch
        }
        Switch {
            handler: "SetMember"
            key: "SignInSheetMember"
            name: "MemberSwitch"
            pin: Node.Right
        }
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "Cancel"
            key: "PurchaseSheetCancel"
            name: "CancelButton"
        }
        TextButton {
            flex: 1
            handler: "Fail"
            key: "StandInFail"
            name: "FailButton"
        }
    }
}
