import Fablewick

ChatCommentCard {
    Node {
        size: "0x44"
        HorizontalLayout {
            padding: [-8, 0, 0, 0]
        }
        ChatCounter {
            name: "LikeButton"
            handler: "SetLike"
            icon: "icons/heart"
            key: "chat_page_like"
        }
        ChatCounter {
            name: "RepliesButton"
            active: false
            handler: "OpenComment"
            icon: "icons/comment"
            key: "chat_comments_replies"
        }
    }
}
