import Fablewick

Card {
    size: "0x68"

    SocialPhoto {
        at: "10,0"
        pin: Node.Left
        size: "50x50"
    }
    Caption {
        align: Qt.AlignLeft | Qt.AlignVCenter
        color: Theme.light
        fontSize: Theme.controlSize
        insets: [72, 0, 130, 0]
        name: "Name"
        overflow: Label.Elide
        pin: Node.Stretch
        wrap: false
    }
    // A milestone not reached yet: an empty ring in the column of its mark.
    Picture {
        at: "-84,0"
        blocksPointer: false
        borderColor: Theme.mist
        borderWidth: 2
        name: "StoryPending"
        opacity: 0.55
        pin: Node.Right
        radius: 12
        size: "24x24"
    }
    Picture {
        at: "-24,0"
        blocksPointer: false
        borderColor: Theme.mist
        borderWidth: 2
        name: "PayPending"
        opacity: 0.55
        pin: Node.Right
        radius: 12
        size: "24x24"
    }
    Icon {
        at: "-80,0"
        color: Theme.gold
        name: "StoryCheck"
        pin: Node.Right
        source: "icons/check"
    }
    Icon {
        at: "-20,0"
        color: Theme.gold
        name: "PayCheck"
        pin: Node.Right
        source: "icons/check"
    }
}
