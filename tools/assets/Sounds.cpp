/*
 * Decodes a whole sound from memory and counts its frames, with a local event loop that turns the
 * signals of the decoder into one blocking call.
 */
#include "tools/assets/Sounds.h"

#include <QAudioDecoder>
#include <QBuffer>
#include <QEventLoop>

namespace fablewick::pack {

QString SoundFault(const QByteArray& bytes) {
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    QAudioDecoder decoder;
    // A format of its own asks the library to convert what it decodes, as a player does for its output.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(44100);
    format.setChannelCount(2);
    decoder.setAudioFormat(format);
    decoder.setSourceDevice(&stream);
    QEventLoop loop;
    QString fault;
    qint64 frames = 0;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] { frames += decoder.read().frameCount(); });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] {
        fault = decoder.errorString();
        loop.quit();
    });
    decoder.start();
    // An error raised inside start() has quit a loop that was not yet running. exec() would forget
    // that and wait for a signal that is already past, so the error is looked up first.
    if (decoder.error() == QAudioDecoder::NoError)
        loop.exec();
    else
        fault = decoder.errorString();
    if (fault.isEmpty() && frames == 0)
        fault = "it holds no sound";
    return fault;
}

} // namespace fablewick::pack
