import Fablewick

Dialog {
    Title {
        fitHeight: true
        fontSize: Theme.headingSize
        name: "TopText"
    }
    Ornament {
    }
    Body {
        fitHeight: true
        fontSize: 18
        key: "MoveToAnotherBuildMiddleText"
        name: "MiddleText"
    }
    SecondaryButton {
        handler: "IOSMAB_CopyButton"
        icon: "icons/copy"
        key: "MoveToAnotherBuildButtonCopyData"
        name: "CopyDataButton"
    }
    Body {
        fitHeight: true
        fontSize: 18
        key: "MoveToAnotherBuildBottomText"
        name: "BottomText"
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "IOSMAB_LaterButton"
            key: "MoveToAnotherBuildButtonLater"
            name: "LaterButton"
        }
        PrimaryButton {
            flex: 1
            handler: "IOSMAB_DownloadButton"
            key: "MoveToAnotherBuildButtonDownload"
            name: "DownloadButton"
        }
    }
}
