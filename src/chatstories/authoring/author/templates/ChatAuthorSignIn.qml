import Fablewick

WindowFrame {
    closeHandler: "Close"
    name: "ChatAuthorSignIn"
    Icon {
        size: "0x150"
        source: "chat/library/talk"
    }
    Title {
        fitHeight: true
        key: "chat_bacome_author"
        name: "Title"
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
