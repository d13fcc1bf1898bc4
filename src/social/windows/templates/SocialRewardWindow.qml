import Fablewick

Dialog {
    spacing: 12

    Title {
        fitHeight: true
        name: "Title"
    }
    Node {
        name: "Friend"
        size: "0x96"
        SocialPhoto {
        }
    }
    Icon {
        name: "Gift"
        size: "0x110"
        source: "social/gift"
    }
    Body {
        fitHeight: true
        maxSize: "0x112"
        name: "MainTextPart1"
        overflow: Label.Elide
    }
    Caption {
        fitHeight: true
        name: "MainTextPart2"
    }
    Caption {
        bold: true
        fitHeight: true
        key: "social_group_ui_reward"
    }
    SocialReward {
    }
    Caption {
        fitHeight: true
        name: "MainTextPart3"
    }
    PrimaryButton {
        handler: "Take"
        key: "social_continue"
        name: "TakeButton"
    }
}
