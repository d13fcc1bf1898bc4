import Fablewick

Node {
    fitHeight: true
    HorizontalLayout {
        align: Qt.AlignRight | Qt.AlignTop
        spacing: 10
    }
    ChatBubble {
        color: "#F7D98F"
        colorEnd: Theme.gold
    }
    ChatPortrait {
    }
}
