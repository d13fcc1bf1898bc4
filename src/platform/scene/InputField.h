#pragma once

#include "platform/media/Fonts.h"
#include "platform/scene/Picture.h"

namespace fablewick {

/// A plate into which plain text is typed. Its child "Placeholder", if any, shows while it is empty.
class InputField : public fablewick::Picture {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)
    /// Lines wrap and the return key starts a new one; otherwise that key submits.
    Q_PROPERTY(bool multiLine MEMBER multiLine_ NOTIFY editorStyleChanged)
    /// The most characters that can be typed; 0 is no limit.
    Q_PROPERTY(int characterLimit MEMBER characterLimit_)
    Q_PROPERTY(QString font MEMBER font_ NOTIFY editorStyleChanged)
    Q_PROPERTY(int fontSize MEMBER fontSize_ NOTIFY editorStyleChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY editorStyleChanged)
    Q_PROPERTY(bool centered MEMBER centered_ NOTIFY editorStyleChanged)
    /// Left, top, right, bottom.
    Q_PROPERTY(QList<qreal> padding MEMBER padding_ NOTIFY editorStyleChanged)
    /// Operations of the screen's controller; each may take the text.
    Q_PROPERTY(QString changeHandler MEMBER changeHandler_)
    Q_PROPERTY(QString submitHandler MEMBER submitHandler_)

public:
    InputField();
    ~InputField() override;

    QString Text() const { return text_; }
    /// Changes the text without calling the handler.
    void SetText(const QString& text);
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }

    /// Takes the keyboard, with the cursor at the end.
    void Focus();
    void Unfocus();
    bool IsFocused() const;

    qreal PreferredHeight() const override;

signals:
    /// The player changed the text.
    void edited(const QString& text);
    void submitted(const QString& text);
    void editorStyleChanged();

protected:
    void CopyFrom(const Node& source, const CloneParts& parts) override;
    void AfterLayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void TakeEditorText();
    void KeepCursorInView();

private:
    void CreateEditor();
    void PlaceCursor(QPointF worldPoint);
    void RefreshPlaceholder();
    QMarginsF Padding() const;

    QString text_ = "";
    bool multiLine_ = false;
    int characterLimit_ = 0;
    QString font_ = Fonts::Sans;
    int fontSize_ = 20;
    QColor textColor_ = Qt::black;
    bool centered_ = false;
    QList<qreal> padding_{16, 12, 16, 12};
    QString changeHandler_;
    QString submitHandler_;

    QQuickItem* viewport_ = nullptr;
    QQuickItem* editor_ = nullptr;
};

} // namespace fablewick
