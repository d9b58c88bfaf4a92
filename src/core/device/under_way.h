#pragma once

#include <QByteArray>
#include <QString>

namespace vendora {

// What a card payment's success must leave on the device is written whole before the card page
// opens, beside the outbox entry that it will become, as "<entry>.paying". The success then takes
// no room: a rename turns it into the entry. One that is still there at a start was never
// confirmed as paid, and goes.

/// Writes the record under way for the outbox entry at `entry`. False when the device has no room
/// for it, or no folder.
bool writeUnderWay(const QString& entry, const QByteArray& content);

/// The payment has succeeded: the record under way becomes the entry at `entry`. False when there
/// was none.
bool confirmUnderWay(const QString& entry);

/// The payment was refused or abandoned.
void dropUnderWay(const QString& entry);

/// At a start: the records of the folder that were never confirmed.
void dropAllUnderWay(const QString& folder);

} // namespace vendora
