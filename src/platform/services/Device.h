#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <QUrl>

#include <memory>

class QAccelerometer;

namespace fablewick {

enum class PlatformKind { Android, iOS };

struct DeviceProfile {
    PlatformKind platform = PlatformKind::Android;
    /// The ISO 639 code of the device's language.
    QString language = "en";
    QString applicationId;
};

/// The phone that the desktop plays. What leaves the application (an address to open, the wish to
/// quit) is a signal, which the program answers for real and a test only records.
class Device : public QObject {
    Q_OBJECT

public:
    explicit Device(DeviceProfile profile);
    ~Device() override;

    PlatformKind Platform() const { return profile_.platform; }
    const QString& Language() const { return profile_.language; }
    const QString& ApplicationId() const { return profile_.applicationId; }

    /// Opens a web or store page outside the application. Any other kind of address is refused.
    void OpenUrl(const QString& address);
    void Quit() { emit quitRequested(); }
    /// Starts the application again from its first scene, on what the data folder holds by then.
    void Reload() { emit reloadRequested(); }

    QString Clipboard() const;
    void SetClipboard(const QString& text);

    /// The pull of gravity along the screen's x and y, in g; zero without a sensor, and none while a sensor
    /// that has just started has given no reading yet. The sensor runs while it is asked, and stops a second
    /// after the last time.
    std::optional<QPointF> Acceleration();

signals:
    void openRequested(const QUrl& url);
    void quitRequested();
    void reloadRequested();

private:
    DeviceProfile profile_;
    std::unique_ptr<QAccelerometer> accelerometer_;
    bool hasAccelerometer_ = false;
    bool hasReading_ = false;
    QTimer accelerometerUnasked_;
};

} // namespace fablewick
