import Fablewick

WindowFrame {
    closeHandler: "Close"
    Icon {
        size: "0x150"
        source: "chat/library/talk"
    }
    Title {
        fitHeight: true
        key: "chat_bacome_author"
    }
    Body {
        fitHeight: true
        name: "SignInText"
    }
    PrimaryButton {
        handler: "BecomeAuthor"
        name: "SignInButton"
    }
}
