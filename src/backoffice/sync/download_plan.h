#pragma once

#include "backoffice/sync/archives.h"

namespace vendora {

/// Fetches the current user's stamp list and raises the flag of each archive that is newer on the
/// server. False when there is no list: the sync archive alone is due then. Blocks.
bool planDownloads(MyApp& myapp);

/// Records that the current user's archive has been installed.
void recordStamp(MyApp& myapp, const Archive& archive, qint64 stamp);

/// Makes the archive due until it has been installed again.
void forgetStamp(MyApp& myapp, const Archive& archive);

} // namespace vendora
