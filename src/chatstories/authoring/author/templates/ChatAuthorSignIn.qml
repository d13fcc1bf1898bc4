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
        key: "chat_author_sign_in_text"
    }
    PrimaryButton {
        handler: "BecomeAuthor"
        name: "SignInButton"
    }
}
