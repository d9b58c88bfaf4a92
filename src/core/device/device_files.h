#pragma once

#include <QString>

#include <array>

// The small files that the app keeps about itself in the data directory.
namespace vendora {

struct MyApp;

/// An archive, numbered as its line of the device stamp file.
enum class StampLine { Sync = 2, Highlights, Destacados, Categorias, Documents };

/// The device stamp file: which copy of each archive is installed, and for whom.
struct DeviceStamps {
    QString user;                  ///< "" for a guest
    std::array<QString, 5> stamps; ///< Unix seconds in decimal; "" for a missing line

    QString& operator[](StampLine line) { return stamps.at(static_cast<size_t>(line) - 2); }
    const QString& operator[](StampLine line) const
    {
        return stamps.at(static_cast<size_t>(line) - 2);
    }
};

/// Creates the device stamp file when it is missing, with the sync archive due.
void initFileInfo(MyApp& myapp);

/// All blank when the file is missing.
DeviceStamps readDeviceStamps(const MyApp& myapp);

/// Records the stamp of an installed archive, and the current user.
void savefiledownload(MyApp& myapp, StampLine line, const QString& stamp);

/// Records only the current user.
void savefiledownload(MyApp& myapp);

/// The code of the last user who logged in; "" when nobody has.
QString GetLastUser(const MyApp& myapp);
void SetLastUser(MyApp& myapp, const QString& user);

/// Whether the device still awaits the data of the customer who came after another one. It is kept
/// across restarts, and mirrored in `MyApp::awaitingCustomerData`; false when the file could not be
/// changed, which leaves the mirror set all the same.
bool readAwaitingCustomerData(const MyApp& myapp);
bool setAwaitingCustomerData(MyApp& myapp, bool awaiting);

/// YYYYMMDD of the start that found no local database.
QString ReturnInstallDate(const MyApp& myapp);
void writeInstallDate(MyApp& myapp);

/// Whether the privacy policy has been accepted on this device.
bool privacyAccepted(const MyApp& myapp);
void acceptPrivacy(MyApp& myapp);

} // namespace vendora
