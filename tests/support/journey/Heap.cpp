/*
 * Measures the main heap by parsing the XML that malloc_info writes, and brings the application to
 * rest first, so that two readings can be compared. SettledMainHeap waits for replies, collects
 * garbage and deletes released objects, in that order, because each step can free more for the
 * next; then it takes the lowest of several readings.
 */
#include "tests/support/journey/Heap.h"

#include "platform/loop/FrameLoop.h"
#include "tests/support/journey/Journey.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlEngine>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <malloc.h>

namespace fablewick {

double MainHeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    char* text = nullptr;
    size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    // Closing flushes the stream; text and length are valid only afterwards, and the buffer is
    // then ours to free.
    std::fclose(stream);
    const QByteArray info(text, qsizetype(length));
    std::free(text);
    const qsizetype heap = info.indexOf("<heap nr=\"0\">");
    // The same tags come again for other heaps and in the closing totals, so a match beyond this
    // heap's end does not count.
    const qsizetype end = info.indexOf("</heap>", heap);
    const auto size = [&](const char* tag) {
        const qsizetype at = info.indexOf(tag, heap);
        if (heap < 0 || at < 0 || at > end)
            qFatal("malloc_info has no %s", tag);
        // Skips the six characters of size=" to reach the number.
        const qsizetype start = info.indexOf("size=\"", at) + 6;
        return info.mid(start, info.indexOf('"', start) - start).toDouble();
    };
    // What the heap holds from the system, less its free chunks, the top one among them.
    return size("<system type=\"current\"") - size("<total type=\"fast\"") - size("<total type=\"rest\"");
#endif
}

double SettledMainHeap(Journey& journey) {
    journey.WaitUntil("every reply is in", [] { return !FrameLoop::Current().IsAwaitingOutside(); });
    journey.Wait(1);
    journey.platform().stage.Engine().collectGarbage();
    // Sent explicitly, because processEvents alone may leave deferred deletions waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    double least = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Passing allocations only raise a reading, so the lowest is nearest to what is really
        // held.
        least = std::min(least, MainHeapInUse());
    }
    return least;
}

} // namespace fablewick
