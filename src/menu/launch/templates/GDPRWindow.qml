import Fablewick

Dialog {
    Title {
        fitHeight: true
        key: "GDPRWindowTitle"
    }
    Ornament {
    }
    Body {
        fitHeight: true
        fontSize: 19
        key: "GDPRWindowText"
        name: "Russian"
    }
    Body {
        fitHeight: true
        fontSize: 19
        key: "GDPRWindowText"
        name: "English"
    }
    TextButton {
        handler: "OpenGDPRPage"
        key: "GDPRWindowPolicyLink"
        name: "PolicyButton"
    }
    PrimaryButton {
        handler: "AcceptGDPRWindow"
        key: "GDPRWindowAcceptButtonText"
        name: "AcceptButton"
    }
}
