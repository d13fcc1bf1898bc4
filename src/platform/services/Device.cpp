#include "platform/services/Device.h"

#include "platform/base/Log.h"
#include "platform/net/WebAddress.h"

#include <QAccelerometer>
#include <QClipboard>
#include <QGuiApplication>

namespace fablewick {

namespace {

constexpr int AccelerometerRestMs = 1000;
/// The backdrop leans at most two units a second, so more readings than this follow a tilt no more
/// smoothly, while a sensor left at its own rate may wake the program a hundred times a second.
constexpr int AccelerometerReadingsPerSecond = 20;

} // namespace

Device::Device(DeviceProfile profile) : profile_(std::move(profile)) {
    // A sensor that nobody reads still wakes the program many times a second.
    accelerometerUnasked_.setSingleShot(true);
    accelerometerUnasked_.setInterval(AccelerometerRestMs);
    connect(&accelerometerUnasked_, &QTimer::timeout, this, [this] {
        accelerometer_->stop();
        hasReading_ = false;
    });
}

Device::~Device() = default;

void Device::OpenUrl(const QString& address) {
    const QUrl url(address);
    if (IsWebAddress(url) || url.scheme() == "market" || url.scheme() == "itms-apps")
        emit openRequested(url);
    else
        Log::Warning("Refused to open an address that is no web or store page");
}

QString Device::Clipboard() const {
    return QGuiApplication::clipboard()->text();
}

void Device::SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

std::optional<QPointF> Device::Acceleration() {
    if (!accelerometer_) {
        accelerometer_ = std::make_unique<QAccelerometer>();
        hasAccelerometer_ = !QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty();
        accelerometer_->setDataRate(AccelerometerReadingsPerSecond);
        connect(accelerometer_.get(), &QSensor::readingChanged, this, [this] { hasReading_ = true; });
    }
    if (hasAccelerometer_ && !accelerometer_->isActive())
        accelerometer_->start();
    accelerometerUnasked_.start();
    if (!accelerometer_->isActive())
        return QPointF();
    if (!hasReading_)
        return std::nullopt;
    const QAccelerometerReading* reading = accelerometer_->reading();
    // Qt reports the force that holds the device up, which is opposite to the pull.
    constexpr double gravity = -9.81;
    return QPointF(reading->x(), reading->y()) / gravity;
}

} // namespace fablewick
