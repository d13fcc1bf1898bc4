/*
 * Runs a Python script as a child process and talks to it in lines of JSON: commands go to its
 * input, and its output is parsed into a queue. Expect takes lines from that queue and runs frames
 * until the wanted one arrives, so the code under test keeps working in the meantime. Both
 * constructors wait for a first report, so a finished object is ready for use.
 */
#include "tests/support/PythonPeer.h"

#include "platform/base/Format.h"
#include "platform/loop/FrameLoop.h"

#include <QCoreApplication>

namespace fablewick {

PythonPeer::PythonPeer(Frames& frames) : frames_(frames) {
    Start({"serve"});
    port_ = quint16(Json::IntegerOf(Json::Member(NextLine("its port"), "port")).value_or(0));
}

PythonPeer::PythonPeer(Frames& frames, quint16 serverPort) : frames_(frames) {
    Start({"dial", Format("http://127.0.0.1:{0}", serverPort)});
    Expect("connect");
}

PythonPeer::~PythonPeer() {
    // QProcess warns when it is destroyed while still running, so the child is killed and then
    // waited for.
    process_.kill();
    process_.waitForFinished();
}

void PythonPeer::Start(const QStringList& arguments) {
    // Debian's own interpreter, which is the one that sees Debian's packages.
    process_.start(
        "/usr/bin/python3",
        QStringList{"-X", "utf8", QCoreApplication::applicationDirPath() + "/tests/socketio_peer.py"} +
            arguments);
}

void PythonPeer::Emit(const QString& event, const QByteArray& data) {
    // A line break would end the command early, so those in the data become spaces, which JSON
    // allows between tokens.
    process_.write('[' + Json::Write(event) + ',' + QByteArray(data).replace('\n', ' ') + "]\n");
}

void PythonPeer::ReadLines() {
    // Only whole lines are taken; a partial one stays buffered until its end arrives. A line that
    // is not JSON becomes an empty value.
    while (process_.canReadLine())
        lines_.push_back(Json::Parse(process_.readLine()).ValueOr({}));
}

Json::Value PythonPeer::NextLine(const QString& awaited) {
    // Held until this returns, so frames keep to real time while the other process works.
    const auto awaiting = FrameLoop::Current().AwaitOutside();
    const auto arrived = [this] {
        ReadLines();
        return !lines_.empty();
    };
    if (!frames_.RunUntil(arrived, 60))
        throw std::runtime_error(
            ("The peer did not report " + awaited + ": " + process_.readAllStandardError()).toStdString());
    Json::Value line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

Json::Array PythonPeer::Expect(const QString& event) {
    Json::Value line;
    // Lines with other names are consumed and lost, so events must be expected in the order they
    // arrive.
    while (Json::TextOf(Json::Member(line, "event")) != event)
        line = NextLine(event);
    return Json::Member(line, "args").as_array();
}

QByteArray PythonPeer::ExpectText(const QString& event) {
    const Json::Array arguments = Expect(event);
    return arguments.empty() ? QByteArray() : Json::Write(arguments.front());
}

QStringList PythonPeer::Waiting() {
    // Runs no frames and removes nothing from the queue, so a later Expect still finds these
    // events.
    ReadLines();
    QStringList events;
    for (const Json::Value& line : lines_)
        events += Json::TextOf(Json::Member(line, "event"));
    return events;
}

} // namespace fablewick
