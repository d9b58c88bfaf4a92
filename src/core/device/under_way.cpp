/*
 * Stores, confirms, drops and finds the records of card payments under way, and converts card
 * attempts to and from JSON. The functions take the path of the final entry: recordOf adds the
 * suffix, and entriesUnderWay takes it off, so its results can be passed straight back to the
 * others.
 */
#include "core/device/under_way.h"

#include "platform/files/durable.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/numbers.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

namespace vendora {
namespace {

const QString kSuffix = u".paying"_s;

QString recordOf(const QString& entry)
{
    return entry + kSuffix;
}

// Text that parseNumber cannot read counts as 0 cents, so sameAmount finds two such texts equal.
qint64 centsOf(const QString& amount)
{
    return qRound64(parseNumber(amount).value_or(0) * 100);
}

} // namespace

bool sameAmount(const QString& one, const QString& other)
{
    return centsOf(one) == centsOf(other);
}

QJsonArray attemptsAsJson(const std::vector<CardAttempt>& attempts)
{
    QJsonArray array;
    for (const CardAttempt& attempt : attempts) {
        array.append(
            QJsonObject{{u"reference"_s, attempt.reference}, {u"amount"_s, attempt.amount}});
    }
    return array;
}

std::vector<CardAttempt> attemptsFromJson(const QJsonValue& value)
{
    std::vector<CardAttempt> attempts;
    // A value that is no array, such as a missing key, yields no attempts.
    for (const auto& attempt : value.toArray()) {
        attempts.push_back({.reference = attempt[u"reference"].toString(),
                            .amount = attempt[u"amount"].toString()});
    }
    return attempts;
}

bool writeUnderWay(const QString& entry, const QByteArray& content)
{
    return QDir().mkpath(QFileInfo(entry).path()) && writeFileDurably(recordOf(entry), content);
}

bool confirmUnderWay(const QString& entry)
{
    return moveOverDurably(recordOf(entry), entry);
}

void dropUnderWay(const QString& entry)
{
    QFile::remove(recordOf(entry));
}

std::optional<QByteArray> readUnderWay(const QString& entry)
{
    return readFile(recordOf(entry));
}

QStringList entriesUnderWay(const QString& folder)
{
    const QDir outbox(folder);
    QStringList entries;
    for (const QString& name : outbox.entryList({u"*"_s + kSuffix}, QDir::Files)) {
        // "x.json.paying" is returned as the path of "x.json", whether or not that entry exists
        // yet.
        entries << outbox.filePath(name.chopped(kSuffix.size()));
    }
    return entries;
}

} // namespace vendora
