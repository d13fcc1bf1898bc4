import Fablewick

Picture {
    fit: Picture.Cover
    pin: Node.Stretch
    source: "menu/backdrop"
    Node {
        name: "Window"
        size: "440x860"
        VerticalLayout {
            align: Qt.AlignCenter
            spacing: 20
        }
        Picture {
            borderColor: Theme.gold
            borderWidth: 2.5
            fit: Picture.Cover
            name: "Cover"
            radius: 16
            size: "310x434"
        }
        Title {
            color: Theme.gold
            fontSize: Theme.headingSize
            name: "Phrase"
            size: "440x130"
        }
        PrimaryButton {
            handler: "SeparateVersion_OpenFreeVersionPage"
            key: "SeparateVersionAdButtonText"
            name: "DownloadButton"
            size: "360x60"
        }
        SecondaryButton {
            handler: "Separate_RelaunchStory"
            key: "SeparateVersionEndButtonText"
            name: "RelaunchStoryButton"
            size: "360x60"
        }
    }
}
