#pragma once

#include <QStringList>

#include <utility>

namespace fablewick::pack {

/// What Qt and the libraries under it say on this thread while it lives, held back from standard error,
/// so that the packer can say it once with the name of the file that it concerns.
class LibraryMessages {
public:
    LibraryMessages();
    ~LibraryMessages();
    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;

    const QStringList& Lines() const { return lines_; }

    /// "<input>:54:50: Could not resolve" of a file's own text, as "file:54" and "Could not resolve". A
    /// line that names no place is the file's.
    static std::pair<QString, QString> Placed(const QString& file, const QString& line);

private:
    static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList lines_;
    LibraryMessages* outer_;
};

} // namespace fablewick::pack
