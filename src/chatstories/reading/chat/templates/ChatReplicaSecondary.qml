import Fablewick

Node {
    fitHeight: true
    HorizontalLayout {
        spacing: 10
    }
    ChatPortrait {
    }
    ChatBubble {
        color: Theme.parchment
        colorEnd: Theme.parchmentDeep
    }
}
