import Fablewick

ChatRowsPage {
    emptyKey: "chat_no_remarks"
    key: "chat_show_remarks"
}
