import Fablewick

Button {
    size: "186x258"
    PressBookAnim {
        border: frame
        cover: coverPicture
        finishMarkBlock: finished
        lockRegularBlock: regularLock
        lockVIPBlock: vipLock
        newBlock: fresh
        newLabel: freshLabel
        progressLabel: progress
        updWeeklyLabel: weeklyLabel
        updatesWeeklyBlock: weekly
    }
    Picture {
        id: frame
        name: "Border"
        pin: Node.Stretch
        source: "menu/tile_border"
        // Only the placeholder of a book to come shows it; a cover hides the rest.
        Title {
            name: "SoonLabel"
            active: false
            at: "0,30"
            color: Theme.gold
            fontSize: 30
            key: "BookSoonLabel"
            pin: Node.Bottom
            size: "166x44"
            wrap: false
        }
    }
    Picture {
        id: coverPicture
        fit: Picture.Cover
        insets: [2, 2, 2, 2]
        name: "Cover"
        pin: Node.Stretch
        radius: 9
    }
    // The marks and locks start hidden: a tile shows those that its book has.
    TileLock {
        id: vipLock
        active: false
        icon: "icons/clock"
        name: "LockVIPBlock"
    }
    TileLock {
        id: regularLock
        active: false
        icon: "icons/lock"
        name: "LockRegularBlock"
    }
    Picture {
        at: "0,-8"
        borderColor: Theme.goldDeep
        borderWidth: 1
        color: Theme.ink
        name: "Progress"
        pin: Node.Bottom
        radius: 12
        size: "64x24"
        Label {
            id: progress
            bold: true
            color: Theme.light
            fontSize: Theme.smallSize
            name: "Text"
            size: "56x22"
            wrap: false
        }
    }
    Picture {
        id: fresh
        active: false
        at: "-5,5"
        color: Theme.rose
        colorEnd: "#B4506E"
        name: "NewBlock"
        pin: Node.TopLeft
        radius: 7
        size: "84x25"
        Label {
            id: freshLabel
            bold: true
            color: Theme.paper
            fontSize: 13
            name: "Text"
            size: "76x22"
            wrap: false
        }
    }
    Picture {
        id: weekly
        active: false
        at: "5,5"
        color: Theme.gold
        colorEnd: Theme.goldDeep
        name: "UpdatesWeeklyBlock"
        pin: Node.TopRight
        radius: 7
        size: "108x25"
        Label {
            id: weeklyLabel
            bold: true
            color: Theme.text
            fontSize: 12
            name: "Text"
            size: "100x22"
            wrap: false
        }
    }
    Picture {
        id: finished
        active: false
        at: "6,-8"
        name: "FinishMarkBlock"
        pin: Node.BottomRight
        size: "40x40"
        source: "menu/finished"
    }
}
