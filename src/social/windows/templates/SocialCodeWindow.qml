import Fablewick

Dialog {
    Title {
        fitHeight: true
        key: "social_weclome_ui_title"
    }
    Ornament {
    }
    SocialWaiting {
        active: true
        name: "Registering"
    }
    Node {
        active: false
        fitHeight: true
        name: "CodeEntry"
        VerticalLayout {
            fill: true
            spacing: 12
        }
        Body {
            fitHeight: true
            key: "social_weclome_ui_ref_code"
            name: "CodeTitle"
        }
        SocialCodeRow {
        }
    }
    Caption {
        active: false
        fitHeight: true
        key: "social_weclome_ui_info"
        name: "Info"
    }
    Caption {
        active: false
        color: Theme.danger
        fitHeight: true
        maxSize: "0x90"
        name: "Error"
        overflow: Label.Elide
    }
    SocialWaiting {
        name: "Sending"
    }
    Node {
        active: false
        fitHeight: true
        name: "Success"
        VerticalLayout {
            fill: true
            spacing: 10
        }
        SocialInviter {
        }
        Body {
            fitHeight: true
            key: "social_weclome_ui_reward_title"
        }
        SocialReward {
        }
        Caption {
            fitHeight: true
            key: "social_weclome_ui_next_reward"
        }
        SocialReward {
            name: "NextReward"
        }
    }
    TextButton {
        active: false
        handler: "OpenPolicy"
        key: "social_weclome_ui_policy"
        name: "PolicyButton"
    }
    PrimaryButton {
        handler: "Continue"
        key: "social_continue"
        name: "ContinueButton"
    }
}
