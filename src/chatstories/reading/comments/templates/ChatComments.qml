import Fablewick

ChatRowsPage {
    emptyKey: "chat_comments_empty"
    footerHeight: 84
    key: "chat_comments_title"
    ChatCommentInput {
        handler: "AddComment"
        key: "chat_comments_hint"
    }
}
