import Fablewick

// Buttons side by side. Give each `flex: 1` to share the width.
Node {
    size: Qt.size(0, Theme.controlHeight)

    HorizontalLayout {
        align: Qt.AlignCenter
        spacing: 12
    }
}
