import Fablewick

WindowFrame {
    name: "ChatAuthorRules"
    Node {
        size: "0x104"
        Card {
            borderColor: Theme.goldDeep
            borderWidth: 2
            radius: 52
            size: "104x104"
            Icon {
                color: Theme.gold
                size: "56x56"
                source: "icons/eye"
            }
        }
    }
    Title {
        fitHeight: true
        key: "chat_author_rules_title"
        name: "Title"
    }
    Body {
        fitHeight: true
        key: "chat_author_rules_text"
        name: "Text"
    }
    PrimaryButton {
        handler: "Next"
        key: "chat_next"
        name: "NextButton"
    }
}
