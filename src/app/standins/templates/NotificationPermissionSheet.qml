import Fablewick

PhoneSheet {
    key: "NotificationPermissionTitle"

    Icon {
        color: Theme.dusk
        size: "56x56"
        source: "icons/bell"
    }
    Caption {
        color: Theme.text
        fitHeight: true
        fontSize: Theme.controlSize
        key: "NotificationPermissionQuestion"
    }
    ButtonRow {
        SecondaryButton {
            argument: false
            flex: 1
            handler: "Answer"
            key: "NotificationPermissionDeny"
            name: "DenyButton"
        }
        PrimaryButton {
            argument: true
            flex: 1
            handler: "Answer"
            key: "NotificationPermissionAllow"
            name: "AllowButton"
        }
    }
}
