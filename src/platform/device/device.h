#pragma once

#include <QSize>
#include <QStringList>

#include <optional>

namespace vendora {

/// What the platform reports of the device.
struct DeviceProfile {
    QString platformName; ///< "Android" or "iPhone OS"
    QString platformVersion;
    QString model;
    QString id;
    QSize pixels; ///< held upright
    double xDpi = 0;
    double yDpi = 0;
    double pixelsPerPoint = 1;

    /// The upright size of the window that stands for the device.
    QSize points() const { return pixels / pixelsPerPoint; }
};

enum class Orientation { Portrait, Landscape };

/// The names that `deviceProfile` knows; the first is the default.
QStringList deviceProfileNames();

/// The profile of one of the devices that the app's window can stand for.
std::optional<DeviceProfile> deviceProfile(const QString& name);

} // namespace vendora
