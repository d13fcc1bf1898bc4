import Fablewick

Node {
    fitHeight: true
    HorizontalLayout {
        align: Qt.AlignHCenter | Qt.AlignTop
    }
    ChatBubble {
        align: Qt.AlignHCenter | Qt.AlignTop
        color: "#24C4B2D6"
        italic: true
        named: false
        textColor: Theme.light
        widest: 400
    }
}
