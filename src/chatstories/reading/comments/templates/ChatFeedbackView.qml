import Fablewick

Plate { fitHeight: true; radius: Theme.radius
    VerticalLayout { fill: true; padding: [18, 14, 18, 16]; spacing: Theme.gapSmall }
    Body { align: Qt.AlignLeft; color: Theme.textMuted; fitHeight: true; fontSize: 19; italic: true; name: "ReplicaText" }
    Caption { align: Qt.AlignLeft; bold: true; color: Theme.danger; fitHeight: true; fontSize: 19; name: "CommentText" }
}
