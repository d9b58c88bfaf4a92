/*
 * Looks for a readable /dev/video* node, which QDir lists only with its System filter.
 */
#include "platform/device/camera.h"

#include "platform/literals.h"

#include <QDir>

namespace vendora {

bool machineHasCamera()
{
    const QDir devices(u"/dev"_s, u"video*"_s, QDir::NoSort, QDir::System);
    return std::ranges::any_of(devices.entryInfoList(), &QFileInfo::isReadable);
}

} // namespace vendora
