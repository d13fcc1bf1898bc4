import Fablewick

// Asks for the hero's name outside a book's intro.
Dimmer {
    WindowFrame {
        Title {
            key: "InBookTypeNameTitle"
            fitHeight: true
        }
        TextBox {
            name: "TypeNameInput"
            centered: true
            characterLimit: 16
        }
        PrimaryButton {
            key: "InBookTypeNameAcceptButton"
            handler: "ConfirmNameHandler"
        }
    }
}
