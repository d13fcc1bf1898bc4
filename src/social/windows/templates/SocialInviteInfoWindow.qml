import Fablewick

Dialog {
    Title {
        fitHeight: true
        key: "social_free_diamonds"
    }
    Icon {
        size: "0x120"
        source: "social/friends"
    }
    Body {
        fitHeight: true
        key: "social_invite_info_ui_text"
    }
    PrimaryButton {
        handler: "Close"
        key: "social_continue"
        name: "ContinueButton"
    }
}
