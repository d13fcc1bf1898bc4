import QtQuick

// The editor inside an InputField.
TextEdit {
    property bool centered
    property bool multiLine

    horizontalAlignment: centered ? TextEdit.AlignHCenter : TextEdit.AlignLeft
    selectedTextColor: color
    selectionColor: Qt.alpha(color, 0.25)
    textFormat: TextEdit.PlainText
    wrapMode: multiLine ? TextEdit.Wrap : TextEdit.NoWrap
}
