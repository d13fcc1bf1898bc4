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
        key: "social_group_ui_main"
        name: "MainText"
    }
    Body {
        active: false
        fitHeight: true
        key: "social_group_ui_reward"
        name: "RewardText"
    }
    SocialReward {
    }
    SocialWaiting {
        key: "social_group_ui_loading"
        name: "Loading"
    }
    ButtonRow {
        name: "Choice"
        SecondaryButton {
            flex: 1
            handler: "Close"
            key: "social_later"
            name: "LaterButton"
        }
        PrimaryButton {
            flex: 1
            handler: "Join"
            key: "social_join"
            name: "JoinButton"
        }
    }
    PrimaryButton {
        active: false
        handler: "Close"
        key: "social_later"
        name: "MiddleButton"
    }
}
