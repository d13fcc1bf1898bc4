import Fablewick

Dialog {
    Title {
        fitHeight: true
        key: "social_weclome_ui_title"
    }
    Ornament {
    }
    Body {
        fitHeight: true
        key: "social_policy_question"
    }
    TextButton {
        handler: "OpenPolicy"
        key: "social_weclome_ui_policy"
        name: "PolicyButton"
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "Quit"
            key: "AskWindowNoButton"
            name: "QuitButton"
        }
        PrimaryButton {
            flex: 1
            handler: "Continue"
            key: "AskWindowYesButton"
            name: "ContinueButton"
        }
    }
}
