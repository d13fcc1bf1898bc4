#pragma once

#include <QString>

namespace fablewick {

enum class LoadBookExceptionTypeE { NoChapterInABundles, NoObjectinBundle, NoAObjectInBundle };

constexpr const char* NameOf(LoadBookExceptionTypeE type) {
    constexpr const char* names[] = {"NoChapterInABundles", "NoObjectinBundle", "NoAObjectInBundle"};
    return names[int(type)];
}

/// How a book's saved progress failed to fit its content. A plain record: it is never thrown.
struct LoadBookException {
    QString BookID;
    int ChapterN = 0;
    QString ObjectName;
    LoadBookExceptionTypeE Type{};
    QString Message;
};

} // namespace fablewick
