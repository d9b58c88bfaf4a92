#pragma once

#include <QString>

#include <optional>

namespace vendora {

/// What is wrong with where the entries of the zip file `archive` lie, or nothing when each entry's
/// header and packed bytes have a region of the file to themselves, before the central directory.
/// Entries that share their bytes would let a small archive make files of any size, one copy after
/// another; so would entries that reach into the directory or past the file. An archive whose
/// directory cannot be read, or names another number of entries than `entries`, is wrong too.
std::optional<QString> zipLayoutFault(const QString& archive, qint64 entries);

} // namespace vendora
