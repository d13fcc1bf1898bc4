#include "platform/services/Device.h"

#include <QAccelerometer>
#include <QSensorBackend>
#include <QSensorManager>

#include <gtest/gtest.h>

namespace fablewick {
namespace {

/// A tilt sensor that says what it was asked for: it offers every rate up to a hundred readings a second,
/// as a fast phone's sensor does.
class TestAccelerometer : public QSensorBackend {
public:
    explicit TestAccelerometer(QSensor* sensor) : QSensorBackend(sensor) {
        setReading<QAccelerometerReading>(&reading_);
        addDataRate(1, 100);
    }
    void start() override {
        ratesStarted.push_back(sensor()->dataRate());
        reading_.setX(-9.81 / 2);
        newReadingAvailable();
    }
    void stop() override {}

    static inline std::vector<int> ratesStarted;

private:
    QAccelerometerReading reading_;
};

class TestSensors : public QSensorBackendFactory {
public:
    QSensorBackend* createBackend(QSensor* sensor) override { return new TestAccelerometer(sensor); }
};

TEST(Device, AsksTheTiltSensorForNoMoreReadingsThanTheBackdropCanUse) {
    static TestSensors sensors;
    const QByteArray id = "fablewick.test.accelerometer";
    // The sensors of the machine come first, so that ours is not pushed aside by them afterwards.
    QSensor::sensorsForType(QAccelerometer::sensorType);
    if (!QSensorManager::isBackendRegistered(QAccelerometer::sensorType, id))
        QSensorManager::registerBackend(QAccelerometer::sensorType, id, &sensors);
    QSensorManager::setDefaultBackend(QAccelerometer::sensorType, id);
    TestAccelerometer::ratesStarted.clear();

    Device device({});
    EXPECT_DOUBLE_EQ(device.Acceleration().value_or(QPointF()).x(), 0.5);
    ASSERT_EQ(TestAccelerometer::ratesStarted.size(), 1u);
    // Left to itself, a sensor reads at a rate of its own choosing, often its fastest.
    EXPECT_GT(TestAccelerometer::ratesStarted[0], 0);
    EXPECT_LE(TestAccelerometer::ratesStarted[0], 30);
}

} // namespace
} // namespace fablewick
