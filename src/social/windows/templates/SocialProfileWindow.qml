import Fablewick

Ground {
    Node {
        name: "Page"
        pin: Node.Stretch
        ScrollList {
            name: "Body"
            pin: Node.Stretch
            // The picture beside the name, as on an author's page, leaves the room below for the list.
            Node {
                size: "0x132"
                Node {
                    name: "Portrait"
                    pin: Node.Left
                    size: "124x132"
                    Picture {
                        borderColor: Theme.gold
                        borderWidth: 4
                        name: "VipFrame"
                        radius: 200
                        size: "120x120"
                    }
                    SocialPhoto {
                        size: "104x104"
                    }
                    Badge {
                        key: "profile_vip_tape"
                        name: "VipTape"
                        pin: Node.Bottom
                    }
                }
                Node {
                    insets: [140, 0, 0, 0]
                    pin: Node.Stretch
                    VerticalLayout {
                        align: Qt.AlignVCenter
                        fill: true
                        spacing: 4
                    }
                    Title {
                        align: Qt.AlignLeft | Qt.AlignVCenter
                        name: "Name"
                        overGround: true
                        overflow: Label.Elide
                        size: "0x38"
                        wrap: false
                    }
                    Caption {
                        align: Qt.AlignLeft | Qt.AlignVCenter
                        name: "Id"
                        overGround: true
                        size: "0x20"
                    }
                    Body {
                        align: Qt.AlignLeft | Qt.AlignTop
                        fitHeight: true
                        fontSize: 17
                        name: "Info"
                        overGround: true
                    }
                }
            }
            Ornament {
                size: "0x24"
            }
            SocialOffer {
                buttonHandler: "OpenVIP"
                buttonKey: "profile_activate_text"
                icon: "icons/crown"
                key: "profile_vip_activation_text"
                name: "VipOffer"
            }
            SocialOffer {
                buttonHandler: "Join"
                buttonKey: "profile_join_group_text"
                icon: "icons/gift"
                name: "GroupOffer"
            }
            Plate {
                fitHeight: true
                name: "FriendCode"
                VerticalLayout {
                    fill: true
                    padding: [20, 16, 20, 20]
                    spacing: 10
                }
                Body {
                    fitHeight: true
                    key: "profile_referral_code_text"
                }
                SocialCodeRow {
                }
                Caption {
                    active: false
                    color: Theme.danger
                    fitHeight: true
                    name: "Error"
                }
                SocialWaiting {
                    name: "Sending"
                }
            }
            Plate {
                fitHeight: true
                name: "OwnCode"
                VerticalLayout {
                    fill: true
                    padding: [20, 16, 20, 20]
                    spacing: 10
                }
                Body {
                    fitHeight: true
                    key: "profile_invite_title_text"
                }
                Title {
                    font: Theme.sans
                    letterSpacing: 4
                    name: "Code"
                    size: "0x40"
                }
                ButtonRow {
                    SecondaryButton {
                        flex: 1
                        handler: "Copy"
                        key: "social_copy"
                        name: "CopyButton"
                    }
                    PrimaryButton {
                        flex: 1
                        handler: "Share"
                        key: "social_share"
                        name: "ShareButton"
                    }
                }
            }
            Node {
                fitHeight: true
                name: "Table"
                VerticalLayout {
                    fill: true
                    spacing: Theme.gapSmall
                }
                Node {
                    size: "0x44"
                    Title {
                        align: Qt.AlignLeft | Qt.AlignVCenter
                        fontSize: Theme.headingSize
                        insets: [0, 0, 130, 0]
                        key: "profile_table_title"
                        overGround: true
                        pin: Node.Stretch
                    }
                    Icon {
                        at: "-80,0"
                        color: Theme.mist
                        pin: Node.Right
                        source: "icons/book"
                    }
                    Icon {
                        at: "-20,0"
                        pin: Node.Right
                        source: "currency/diamond"
                    }
                }
                Node {
                    fitHeight: true
                    name: "Rows"
                    VerticalLayout {
                        fill: true
                        spacing: Theme.gapSmall
                    }
                }
            }
            // As small as a row, so that it shows below the offers on a short screen too.
            Card {
                name: "EmptyState"
                size: "0x76"
                Icon {
                    at: "12,0"
                    pin: Node.Left
                    size: "64x52"
                    source: "decor/empty"
                }
                Caption {
                    align: Qt.AlignLeft | Qt.AlignVCenter
                    fontSize: Theme.controlSize
                    insets: [90, 6, 16, 6]
                    key: "profile_table_empty"
                    name: "Text"
                    overGround: true
                    pin: Node.Stretch
                }
            }
        }
        PageHeader {
            key: "profile_title"
            IconButton {
                at: "-14,0"
                handler: "Refresh"
                icon: "icons/restart"
                key: "social_update"
                name: "UpdateButton"
                pin: Node.Right
            }
            Badge {
                active: false
                at: "-14,-20"
                key: "profile_updated"
                name: "UpdatedNote"
                pin: Node.BottomRight
                pivot: "1,0.5"
            }
        }
        Social_UIElement_ProfileScaler {
        }
    }
}
