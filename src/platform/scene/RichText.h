#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace fablewick {

/// Text with its looks taken out of the markup. Only <color=#RRGGBB[AA] or name>, <size=N>, <b> and <i>
/// are markup; anything else is text, and nothing is ever fetched.
struct RichText {
    struct Span {
        int start = 0;
        int length = 0;
        QColor color; ///< Invalid: the label's own.
        int size = 0; ///< 0: the label's own.
        bool bold = false;
        bool italic = false;
    };

    QString text;
    std::vector<Span> spans;

    static RichText Parse(const QString& markup);

    /// Makes text from outside safe to put into markup: it will show exactly as it is.
    static QString Escape(QString text);

    /// The length of the tag that begins at that position; 0 when none does.
    static qsizetype TagLengthAt(const QString& markup, qsizetype position);
};

} // namespace fablewick
