#pragma once

#include "platform/scene/InputField.h"

namespace fablewick::chat {

/// Limits a text field and counts what is typed in it. The counter and the send picture light up with the
/// text.
class LetterCounter : public NodeComponent {
    Q_OBJECT

public:
    /// Its node holds the field "Input", the label "Counter" and, if it likes, the picture "SendButton/Icon".
    explicit LetterCounter(int limit) : characterLimit(limit) {}

    QString InputText() const { return Input().Text(); }
    void SetInputText(const QString& text);
    Q_INVOKABLE void Open() { Input().Focus(); }
    InputField& Input() const { return *Host().Require<InputField>("Input"); }

protected:
    void Awake() override;

private:
    void Refresh();

    int characterLimit;
};

} // namespace fablewick::chat
