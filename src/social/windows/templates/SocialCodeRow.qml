import Fablewick

ButtonRow {
    TextBox {
        centered: true
        characterLimit: 16
        flex: 3
        fontSize: Theme.headingSize
        key: "social_code_placeholder"
        name: "CodeInput"
        submitHandler: "Submit"
    }
    SecondaryButton {
        flex: 2
        handler: "Submit"
        key: "social_submit"
        name: "SubmitButton"
    }
}
