#include "platform/services/Device.h"

#include "platform/base/Log.h"
#include "platform/net/WebAddress.h"

#include <QAccelerometer>
#include <QClipboard>
#include <QGuiApplication>

namespace fablewick {

Device::Device(DeviceProfile profile) : profile_(std::move(profile)) {}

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

QPointF Device::Acceleration() {
    if (!accelerometer_) {
        accelerometer_ = std::make_unique<QAccelerometer>();
        if (!QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty())
            accelerometer_->start();
    }
    const QAccelerometerReading* reading = accelerometer_->isActive() ? accelerometer_->reading() : nullptr;
    // Qt reports the force that holds the device up, which is opposite to the pull.
    constexpr double gravity = -9.81;
    return reading ? QPointF(reading->x(), reading->y()) / gravity : QPointF();
}

} // namespace fablewick
