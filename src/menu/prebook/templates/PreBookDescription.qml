import Fablewick

Node {
    property bool withSeason

    fitHeight: true
    VerticalLayout {
        fill: true
        spacing: 4
    }
    Caption {
        active: parent.withSeason
        bold: true
        color: Theme.goldDeep
        letterSpacing: 1
        name: "SeasonLabel"
        size: "0x24"
    }
    Title {
        fontSize: Theme.headingSize
        key: "PreBookDescriptionLabel"
        name: "DescriptionLabel"
        size: "0x32"
    }
    Body {
        fitHeight: true
        fontSize: 18
        maxSize: "0x142"
        name: "DescriptionText"
    }
}
