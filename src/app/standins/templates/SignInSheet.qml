import Fablewick

PhoneSheet {
    key: "SignInSheetTitle"

    Caption {
        fitHeight: true
        fontSize: 15
        key: "SignInSheetNote"
    }
    PrimaryButton {
        argument: 0
        handler: "SignInAs"
        icon: "icons/user"
        iconColor: Theme.text
        key: "SignInSheetFirst"
        name: "FirstProfile"
    }
    PrimaryButton {
        argument: 1
        handler: "SignInAs"
        icon: "icons/user"
        iconColor: Theme.text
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
