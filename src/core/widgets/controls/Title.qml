import Fablewick

// A heading. With a key it shows that text by itself.
Label {
    property alias key: localized.key
    property bool overGround

    bold: true
    color: overGround ? Theme.light : Theme.text
    font: Theme.serif
    fontSize: Theme.titleSize

    LocalizedText {
        id: localized
    }
}
