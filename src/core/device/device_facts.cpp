/*
 * Turns the raw profile of the device into the facts that the layout relies on: its kind, its size
 * in content units and the sizes of its controls. `detectDevice` fills these once, with the screen
 * held upright. `AdaptaMesures` then derives the usable area from the stored pixels and content,
 * so it must run after detection and again whenever the orientation changes.
 */
#include "core/device/device_facts.h"

#include "platform/literals.h"

#include <algorithm>
#include <cmath>

namespace vendora {
namespace {

constexpr QSizeF kBaseContent(320, 480);
constexpr double kLargestPhoneInches = 5.6;
// The long side over the short one: 1080 by 1920 is about 1.78 and counts as tall, 640 by 960 is
// 1.5 and does not.
constexpr double kTallScreenRatio = 1.65;
constexpr int kHighScreenPixels = 1500;

void chooseControlSizes(DeviceFacts& device)
{
    device.sizeButton = 20;
    device.HeightBar = 30;
    device.sizeButtonAction = 25;
    // The phone test comes first because a phone with many pixels has `tabletHight` set too, and
    // must still get the phone sizes.
    if (device.esTelf) {
        device.sizeButton = device.adjustNavBar ? 26 : 24;
        device.HeightBar = device.adjustNavBar ? 44 : 42;
        device.sizeButtonAction = 30;
    } else if (device.tabletHight && !device.isAndroid()) {
        device.sizeButton = 18;
        device.HeightBar = 28;
    }
}

/// How far the usable area reaches beyond the content area, into the letterbox bars.
QSizeF overhang(QSize pixels, QSizeF content, Orientation orientation)
{
    // A narrow content area gets no overhang: 360 by 640 stops here, as one side is within 540.
    if (content.width() == 570 || content.height() == 570 || content.width() <= 540 ||
        content.height() <= 540) {
        return {0, 0};
    }
    const bool portrait = orientation == Orientation::Portrait;
    // `pixels` is stored upright, so landscape content is turned back before the proportions are
    // compared.
    const QSizeF upright = portrait ? content : content.transposed();
    const bool letterboxed =
        !qFuzzyCompare(pixels.width() * upright.height(), pixels.height() * upright.width());
    if (portrait) {
        const QSizeF extra = letterboxed ? QSizeF(25, 75) : QSizeF(0, 0);
        return pixels == QSize(640, 960) ? QSizeF(extra.width(), 200) : extra;
    }
    if (!letterboxed) {
        return {0, 0};
    }
    return pixels == QSize(727, 1280) ? QSizeF(50, 0) : QSizeF(75, 25);
}

} // namespace

QSizeF contentArea(QSize pixels)
{
    const QSizeF screen(pixels);
    double factor = 1;
    for (const double scale : {1.5, 2.0, 3.0, 4.0, 6.0, 8.0}) {
        // Scales rise, so the first that would leave less than 320 by 480 ends the search. For
        // 1080 by 1920, 3 gives 360 by 640, but 4 would give a width of 270, so the factor is 3.
        if (screen.width() / scale < kBaseContent.width() ||
            screen.height() / scale < kBaseContent.height()) {
            break;
        }
        factor = scale;
    }
    if (factor >= 2) {
        return screen / factor;
    }
    // Below a factor of 2 the screen is fitted to the base instead. The larger ratio is used so
    // that neither side falls short of it: 600 by 1024 becomes about 320 by 546.
    return screen *
           std::max(kBaseContent.width() / screen.width(), kBaseContent.height() / screen.height());
}

DeviceFacts detectDevice(const DeviceProfile& profile)
{
    const double width = profile.pixels.width();
    const double height = profile.pixels.height();

    DeviceFacts device;
    device.Appversion = QStringLiteral(VENDORA_VERSION);
    device.iddevice = profile.id;
    // `isAndroid()` reads this field, so it must be set before the product code and the phone test
    // below.
    device.platform = profile.platformName == u"iPhone OS" ? u"iOS"_s : profile.platformName;
    device.productCode = device.isAndroid() ? u"331"_s : u"330"_s;
    device.esIpad = profile.model.startsWith(u"iPad");
    if (device.isAndroid()) {
        // Pixels over dots per inch give inches: 1080 by 1920 at 400 dpi is 2.7 by 4.8, a diagonal
        // of about 5.5, and so a phone.
        device.Pulzades = std::hypot(width / profile.xDpi, height / profile.yDpi);
        device.esTelf = device.Pulzades <= kLargestPhoneInches;
    } else {
        device.esTelf = profile.model.startsWith(u"iPho");
    }
    device.adjustNavBar = std::max(width, height) / std::min(width, height) > kTallScreenRatio;
    device.tabletHight = device.esIpad || height >= kHighScreenPixels;
    device.pixels = profile.pixels;
    device.content = contentArea(profile.pixels);
    // Runs after the flags above, which it reads.
    chooseControlSizes(device);
    return device;
}

void AdaptaMesures(DeviceFacts& device, Orientation orientation)
{
    const QSizeF content =
        orientation == Orientation::Portrait ? device.content : device.content.transposed();
    const QSizeF usable = content + overhang(device.pixels, content, orientation);
    device.orientation = orientation;
    device.ample = usable.width();
    device.llarg = usable.height();
    // Half the overhang, as a negative offset that centres the usable area on the content: 25
    // units more in width give -12.5.
    device.left = (content.width() - usable.width()) / 2;
}

} // namespace vendora
