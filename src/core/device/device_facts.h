#pragma once

#include "platform/device/device.h"

#include <QSizeF>

namespace vendora {

/// What the app works out about the device at start. Sizes are in content units.
struct DeviceFacts {
    QString Appversion;
    QString iddevice;
    QString platform; ///< "Android" or "iOS"
    QString productCode;
    bool esIpad = false;
    bool esTelf = false;
    double Pulzades = 1;       ///< the diagonal in inches, on Android
    bool adjustNavBar = false; ///< a tall screen
    bool tabletHight = false;

    QSize pixels;   ///< held upright
    QSizeF content; ///< held upright
    int sizeButton = 0;
    int HeightBar = 0;
    int sizeButtonAction = 0;

    // The usable area, written by `AdaptaMesures`.
    Orientation orientation = Orientation::Portrait;
    double ample = 0;
    double llarg = 0;
    double left = 0;

    bool isAndroid() const { return platform == u"Android"; }
};

/// The size in content units of a screen of `pixels`.
QSizeF contentArea(QSize pixels);

DeviceFacts detectDevice(const DeviceProfile& profile);

/// Recomputes the usable area for the way the device is held.
void AdaptaMesures(DeviceFacts& device, Orientation orientation);

} // namespace vendora
