import Fablewick

ChatRowsPage {
    emptyKey: "chat_comments_no_replies"
    footerHeight: 84
    key: "chat_comments_replies"
    ChatCommentInput {
        handler: "AddSubComment"
        key: "chat_comments_reply_hint"
    }
}
