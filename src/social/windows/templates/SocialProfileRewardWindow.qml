import Fablewick

Dialog {
    Title {
        fitHeight: true
        key: "social_group_ui_reward"
    }
    SocialInviter {
    }
    SocialReward {
    }
    PrimaryButton {
        handler: "Close"
        key: "social_continue"
        name: "TakeButton"
    }
}
