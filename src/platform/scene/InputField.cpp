/*
 * Puts the stage's text editor into a clipping viewport and keeps the accepted text in text_. The
 * editor is created at the first layout or focus; until then setters only fill the fields, and
 * AfterLayout hands these on. Typing arrives in TakeEditorText, which cleans and shortens it,
 * writes it back through SetText and then tells the handler and the edited signal. The editor is
 * known only as a QQuickItem, so its own properties, signals and methods are reached by name.
 */
#include "platform/scene/InputField.h"

#include "platform/base/UserText.h"
#include "platform/scene/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace fablewick {

InputField::InputField() {
    On(Pointer::Click, this, [this](const PointerEvent& event) {
        // Focus comes first: it makes sure that there is an editor, and it puts the cursor at the
        // end, which PlaceCursor then overrides.
        Focus();
        PlaceCursor(event.position);
    });
    connect(this, &InputField::editorStyleChanged, this, &Node::InvalidateLayout);
    connect(this, &Node::shownChanged, this, &InputField::Unfocus);
    InvalidateLayout();
}

InputField::~InputField() {
    // The editor is the viewport's child and goes with it. Both are null if the field was never
    // laid out.
    delete viewport_;
}

void InputField::CreateEditor() {
    viewport_ = new QQuickItem(this);
    viewport_->setClip(true);
    editor_ = Stage::Current().NewTextEditor();
    editor_->setParent(viewport_);
    editor_->setParentItem(viewport_);
    // Set before the signals are connected, so the first text is not taken for typing.
    editor_->setProperty("text", text_);
    editor_->installEventFilter(this);
    connect(editor_, SIGNAL(textChanged()), this, SLOT(TakeEditorText()));
    connect(editor_, SIGNAL(cursorRectangleChanged()), this, SLOT(KeepCursorInView()));
    connect(editor_, &QQuickItem::heightChanged, this, &Node::InvalidateLayout);
}

QMarginsF InputField::Padding() const {
    return {padding_.value(0), padding_.value(1), padding_.value(2), padding_.value(3)};
}

void InputField::AfterLayout() {
    if (!editor_)
        CreateEditor();
    QFont font(font_);
    // QFont accepts only pixel sizes above zero.
    font.setPixelSize(std::max(fontSize_, 1));
    editor_->setProperty("font", font);
    editor_->setProperty("color", textColor_);
    editor_->setProperty("multiLine", multiLine_);
    editor_->setProperty("centered", centered_);

    // One line is centred on the plate's height, whatever the padding.
    const QMarginsF padding = multiLine_ ? Padding() : QMarginsF(Padding().left(), 0, Padding().right(), 0);
    const QRectF room = boundingRect() - padding;
    viewport_->setPosition(room.topLeft());
    viewport_->setSize(room.size());
    editor_->setWidth(room.width());
    KeepCursorInView();
    RefreshPlaceholder();
}

qreal InputField::PreferredHeight() const {
    // Until there is an editor, the font size stands in for the height of its text.
    return (editor_ ? editor_->height() : fontSize_) + Padding().top() + Padding().bottom();
}

void InputField::CopyFrom(const Node& source, const CloneParts& parts) {
    Picture::CopyFrom(source, parts);
    const auto& from = static_cast<const InputField&>(source);
    multiLine_ = from.multiLine_;
    characterLimit_ = from.characterLimit_;
    font_ = from.font_;
    fontSize_ = from.fontSize_;
    textColor_ = from.textColor_;
    centered_ = from.centered_;
    padding_ = from.padding_;
    changeHandler_ = from.changeHandler_;
    submitHandler_ = from.submitHandler_;
    SetText(from.text_);
}

void InputField::SetText(const QString& text) {
    text_ = text.isNull() ? "" : text;
    // text_ is already set when the editor is written to, so the textChanged that this causes
    // finds both equal in TakeEditorText and ends there.
    if (editor_ && editor_->property("text") != text_) {
        editor_->setProperty("text", text_);
        // An unfocused field goes back to its start, so that the beginning of a long text is in
        // view.
        editor_->setProperty("cursorPosition", IsFocused() ? text_.size() : 0);
    }
    RefreshPlaceholder();
}

void InputField::TakeEditorText() {
    const QString typed = editor_->property("text").toString();
    if (typed == text_)
        return;
    // What players type is for other players, and nothing in it may change how the rest reads.
    const auto clean = [this](const QString& text) {
        return UserText::Clean(multiLine_ ? text : QString(text).replace(u'\n', u' '));
    };
    QString text = clean(typed);
    // Cleaning the text before the cursor on its own shows where the cursor belongs afterwards: if
    // one of five characters there is dropped, it moves to 4.
    int cursor =
        int(clean(typed.first(std::clamp(editor_->property("cursorPosition").toInt(), 0, int(typed.size()))))
                .size());

    // What goes over the limit is taken from what was just put in, never from what stood there.
    const qsizetype limit =
        characterLimit_ > 0 ? std::max<qsizetype>(characterLimit_, text_.size()) : text.size();
    // With a limit of 5, typing "abc" after the "he" of "hello" gives "heabcllo" with the cursor
    // at 5. The excess is 3, so the three characters before the cursor go and "hello" is back.
    if (const int excess = std::min(int(text.size() - limit), cursor); excess > 0) {
        // Starts one earlier where the cut would split a surrogate pair and leave half a
        // character.
        const int from =
            cursor - excess - (text[cursor - excess].isLowSurrogate() && cursor > excess ? 1 : 0);
        text.remove(from, cursor - from);
        cursor = from;
    }

    // Compared before SetText makes the two equal. Input that was rejected whole resets the editor
    // but is not reported as an edit.
    const bool changed = text != text_;
    SetText(text);
    // SetText has moved the cursor to the end of a focused field, so it is put back where the
    // typing took place.
    if (text != typed)
        editor_->setProperty("cursorPosition", cursor);
    if (changed) {
        CallHandler(changeHandler_, text_);
        emit edited(text_);
    }
}

void InputField::KeepCursorInView() {
    const QRectF cursor = editor_->property("cursorRectangle").toRectF();
    // Shifts the text only as far as the cursor needs, without a gap at either end. With room for
    // 100, a length of 300, an offset of 0 and the cursor from 150 to 152, the offset becomes -52.
    // Text shorter than the room stays at 0.
    const auto follow = [](qreal at, qreal low, qreal high, qreal room, qreal length) {
        return std::clamp(std::min(std::max(at, -low), room - high), std::min(room - length, 0.0), 0.0);
    };
    // The cursor after the last letter can reach beyond the content's width.
    const qreal width = std::max(editor_->property("contentWidth").toReal(), cursor.right());
    if (multiLine_)
        editor_->setPosition(
            {0, follow(editor_->y(), cursor.top(), cursor.bottom(), viewport_->height(), editor_->height())});
    else
        editor_->setPosition({follow(editor_->x(), cursor.left(), cursor.right(), viewport_->width(), width),
                              (viewport_->height() - editor_->height()) / 2});
}

void InputField::PlaceCursor(QPointF worldPoint) {
    const QPointF point = editor_->mapFromScene(Stage::Current().WindowPoint(worldPoint));
    int position = 0;
    QMetaObject::invokeMethod(editor_, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    editor_->setProperty("cursorPosition", position);
}

void InputField::RefreshPlaceholder() {
    if (Node* placeholder = Child(u"Placeholder"))
        placeholder->SetActive(text_.isEmpty());
}

void InputField::Focus() {
    // A field may get the focus before its first layout, and this creates the editor that the next
    // lines use.
    AfterLayout();
    editor_->forceActiveFocus();
    editor_->setProperty("cursorPosition", text_.size());
    QGuiApplication::inputMethod()->show();
}

void InputField::Unfocus() {
    if (editor_)
        editor_->setFocus(false);
}

bool InputField::IsFocused() const {
    return editor_ && editor_->hasFocus();
}

// Returning true keeps the key from the editor. Tab is swallowed, and Return submits a field of
// one line but reaches a multi-line editor as usual.
bool InputField::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab)
        return true;
    if (multiLine_ || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    // The focus goes before the handler runs, so a handler that calls Focus again keeps it.
    Unfocus();
    CallHandler(submitHandler_, text_);
    emit submitted(text_);
    return true;
}

} // namespace fablewick
