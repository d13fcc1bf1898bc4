import Fablewick

Dialog {
    spacing: 10

    Title {
        fitHeight: true
        key: "social_free_diamonds"
    }
    Ornament {
    }
    SocialInviteStep {
        key: "social_invite_ui_text_1"
        name: "Reward1"
    }
    SocialInviteStep {
        key: "social_invite_ui_text_2"
        name: "Reward2"
    }
    SocialInviteStep {
        key: "social_invite_ui_text_3"
        name: "Reward3"
    }
    Picture {
        borderColor: Theme.goldDeep
        borderWidth: 1.5
        color: Theme.paper
        radius: Theme.radius
        size: "0x92"
        Caption {
            at: "0,-8"
            key: "social_invite_ui_code_title"
            pin: Node.TopStretch
            size: "-16x26"
        }
        Title {
            at: "0,10"
            font: Theme.sans
            fontSize: 34
            letterSpacing: 4
            name: "Code"
            pin: Node.BottomStretch
            size: "-16x46"
            wrap: false
        }
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "Copy"
            key: "social_copy"
            name: "CopyButton"
        }
        PrimaryButton {
            flex: 1
            handler: "Share"
            key: "social_share"
            name: "ShareButton"
        }
    }
    TextButton {
        handler: "Close"
        key: "social_later"
        name: "LaterButton"
    }
}
