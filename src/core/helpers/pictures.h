#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace vendora {

/// The picture of `name` in a folder that an image archive fills: `fileName` when that exists, else
/// the name with ".jpg", ".JPG" or ".png". The address changes when the file is replaced, so that
/// no cache shows the old one.
std::optional<QUrl> findPicture(const QString& folder, const QString& name,
                                const QString& fileName = {});

} // namespace vendora
