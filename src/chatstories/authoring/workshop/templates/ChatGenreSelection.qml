import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 100]
        padding: [22, Theme.gap, 22, Theme.gap]
        pin: Node.Stretch
        Node {
            fitHeight: true
            name: "Genres"
            GridLayout {
                spacing: 14
            }
        }
    }
    PrimaryButton {
        at: "0,24"
        handler: "Next"
        interactable: false
        key: "chat_next"
        name: "NextButton"
        pin: Node.Bottom
        size: "467x60"
    }
    PrimaryButton {
        at: "0,24"
        handler: "OnSave"
        interactable: false
        key: "chat_save"
        name: "SaveButton"
        pin: Node.Bottom
        size: "467x60"
    }
    PageHeader {
        key: "chat_choose_genre"
    }
}
