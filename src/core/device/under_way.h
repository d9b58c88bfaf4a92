#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vendora {

// What a card payment's success must leave on the device is written whole before the card page
// opens, beside the outbox entry that it will become, as "<entry>.paying". The success then takes
// no room: a rename turns it into the entry. A refusal removes it. Any other end (the page left,
// the link lost, the app killed) leaves the outcome unknown: the record stays, in doubt, and the
// next attempt at the same payment for the same amount repeats its reference, so that the gateway
// sees a repeat and cannot charge twice. An attempt for another amount is a new one, and the
// doubtful one stays on record until the back office has heard of it. Writes and renames are
// flushed to the disk, folder included.

/// One attempt at a card payment: the reference that it went to the gateway under, and its amount
/// with two decimals.
struct CardAttempt {
    QString reference;
    QString amount;

    bool operator==(const CardAttempt&) const = default;
};

/// Whether two amounts with two decimals are the same number of cents.
bool sameAmount(const QString& one, const QString& other);

QJsonArray attemptsAsJson(const std::vector<CardAttempt>& attempts);
std::vector<CardAttempt> attemptsFromJson(const QJsonValue& value);

/// Writes the record under way for the outbox entry at `entry`, in place of any earlier one. False
/// when the device has no room for it, or no folder.
bool writeUnderWay(const QString& entry, const QByteArray& content);

/// The payment has succeeded: the record under way becomes the entry at `entry`. False when there
/// was none.
bool confirmUnderWay(const QString& entry);

/// The payment was refused, or can no longer be made.
void dropUnderWay(const QString& entry);

/// The record under way for `entry`, if there is one.
std::optional<QByteArray> readUnderWay(const QString& entry);

/// The entries of the folder that have a record under way.
QStringList entriesUnderWay(const QString& folder);

} // namespace vendora
