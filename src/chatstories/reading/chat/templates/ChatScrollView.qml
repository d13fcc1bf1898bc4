import Fablewick

Node {
    pin: Node.Stretch
    ScrollList {
        name: "Messages"
        padding: [Theme.gap, Theme.gap, Theme.gap, 72]
        pin: Node.Stretch
    }
    Body {
        active: false
        color: Theme.mist
        italic: true
        key: "chat_click_to_start"
        name: "ClickToStart"
        size: "420x80"
    }
}
