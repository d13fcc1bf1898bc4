import Fablewick

Ground {
    Node {
        name: "Page"
        pin: Node.Stretch
        ScrollList {
            name: "Body"
            pin: Node.Stretch
            Node {
                name: "Portrait"
                size: "0x150"
                Picture {
                    borderColor: Theme.gold
                    borderWidth: 5
                    name: "VipFrame"
                    radius: 200
                    size: "146x146"
                }
                SocialPhoto {
                    size: "128x128"
                }
                Badge {
                    key: "profile_vip_tape"
                    name: "VipTape"
                    pin: Node.Bottom
                }
            }
            Title {
                name: "Name"
                overGround: true
                overflow: Label.Elide
                size: "0x38"
                wrap: false
            }
            Caption {
                name: "Id"
                overGround: true
                size: "0x18"
            }
            Body {
                fitHeight: true
                fontSize: 19
                name: "Info"
                overGround: true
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
            EmptyState {
                key: "profile_table_empty"
                size: "0x170"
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
