import Fablewick

Dialog {
    closeHandler: "Close"
    Title {
        fitHeight: true
        key: "chat_report"
    }
    TextBox {
        name: "Input"
        key: "chat_report_hint"
        multiLine: true
        size: "0x132"
    }
    Picture {
        name: "Screenshot"
        active: false
        fit: Picture.Contain
        size: "0x150"
    }
    SecondaryButton {
        name: "ScreenshotButton"
        handler: "OpenScreenshot"
        icon: "icons/picture"
        key: "chat_report_screenshot"
    }
    PrimaryButton {
        name: "SendButton"
        handler: "SendReport"
        key: "chat_comments_send"
    }
}
