#include "core/diagnostics/log.h"

#include "core/myapp.h"
#include "platform/files/files.h"

#include <array>
#include <ctime>

namespace vendora {
namespace {

/// The standard form of the device's locale, which QLocale does not offer.
QByteArray localeDateTime(const QDateTime& moment)
{
    const std::time_t seconds = moment.toSecsSinceEpoch();
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 128> text{};
    const size_t length = std::strftime(text.data(), text.size(), "%c", &local);
    return {text.data(), static_cast<qsizetype>(length)};
}

} // namespace

void CreaLog(const MyApp& myapp, const QString& text)
{
    // An entry is one line, whatever a server has answered.
    const QByteArray entry = text.toUtf8().replace('\r', "").replace('\n', ' ');
    appendToFile(myapp.platform.folders.documents + u"/log.txt"_s,
                 localeDateTime(myapp.platform.clock.now()) + " --> " + entry + '\n');
}

} // namespace vendora
