import Fablewick

Dialog {
    closeHandler: "Close"
    Title {
        key: "chat_library_chapters"
        size: "0x44"
    }
    ScrollList {
        name: "Chapters"
        padding: [0, 0, 0, 0]
        spacing: Theme.gapSmall
    }
}
