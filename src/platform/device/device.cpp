/*
 * Serves a fixed table of devices that the app's window can stand for. A lookup by name copies one
 * row into a profile and adds an id derived from that name and this machine, so two profiles on
 * one machine differ in id.
 */
#include "platform/device/device.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>

#include <array>

namespace vendora {
namespace {

struct KnownDevice {
    QStringView name;
    QStringView platformName;
    QStringView platformVersion;
    QStringView model;
    QSize pixels;
    double dpi;
};

// Every profile shares it: the phone's 720 by 1440 pixels make a window of 360 by 720 points.
constexpr double kPixelsPerPoint = 2;

// deviceProfileNames keeps this order, and its first name is the default, so a row put on top
// changes the default.
constexpr std::array kDevices{
    KnownDevice{u"android-phone", u"Android", u"13", u"Phone", {720, 1440}, 294},
    KnownDevice{u"android-tablet", u"Android", u"13", u"Tablet", {1200, 1920}, 224},
    KnownDevice{u"iphone", u"iPhone OS", u"16.0", u"iPhone", {750, 1334}, 326},
    KnownDevice{u"ipad", u"iPhone OS", u"16.0", u"iPad", {1536, 2048}, 264},
};

/// The same at every start. The back office sees it, so the machine's own id cannot be read from
/// it.
QString deviceId(const QString& name)
{
    QByteArray machine = QSysInfo::machineUniqueId();
    // Without a machine id the host name takes its place, and the device id then changes with it.
    if (machine.isEmpty()) {
        machine = QSysInfo::machineHostName().toUtf8();
    }
    // The machine's value is the HMAC key and the name the message; the first 8 bytes give 16
    // hexadecimal characters.
    const QByteArray digest = QMessageAuthenticationCode::hash("Vendora " + name.toUtf8(), machine,
                                                               QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(8).toHex());
}

} // namespace

QStringList deviceProfileNames()
{
    QStringList names;
    for (const KnownDevice& device : kDevices) {
        names.append(device.name.toString());
    }
    return names;
}

std::optional<DeviceProfile> deviceProfile(const QString& name)
{
    for (const KnownDevice& device : kDevices) {
        if (device.name == name) {
            return DeviceProfile{.platformName = device.platformName.toString(),
                                 .platformVersion = device.platformVersion.toString(),
                                 .model = device.model.toString(),
                                 .id = deviceId(name),
                                 .pixels = device.pixels,
                                 .xDpi = device.dpi,
                                 .yDpi = device.dpi,
                                 .pixelsPerPoint = kPixelsPerPoint};
        }
    }
    return std::nullopt;
}

} // namespace vendora
