/*
 * Keeps each undelivered order as a JSON file, and in `unstoredOrders` when the disk refuses it.
 * Readers combine the two, and memory wins for the same file name. Beside these, an order can have
 * a record under way: `prepareUndelivered` writes it, then `confirmOrderUnderWay` settles it as
 * the stored order or `abandonOrderUnderWay` withdraws its own payment attempt. As long as that
 * record exists, the card attempts that it names count as in doubt.
 */
#include "core/device/order_outbox.h"

#include "core/device/under_way.h"
#include "core/myapp.h"
#include "platform/files/durable.h"
#include "platform/files/files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace vendora {
namespace {

/// Among the documents, which the system never clears to make room as it does a cache; apart from
/// the receipts' payments.
QString outbox(const MyApp& myapp)
{
    return myapp.platform.folders.documents + u"/undelivered/orders"_s;
}

std::optional<QString> entryNamed(const MyApp& myapp, const QString& fileName)
{
    // The path is optional because `pathInside` may give none for a name; callers then fail or do
    // nothing rather than touch a file elsewhere.
    return pathInside(outbox(myapp), fileName + u".json"_s);
}

std::optional<QString> entryOf(const MyApp& myapp, const UndeliveredOrder& order)
{
    return entryNamed(myapp, order.fileName);
}

QByteArray contentOf(const UndeliveredOrder& order)
{
    // The script is raw bytes, which a JSON string cannot hold as they are, hence Base64;
    // `readContent` undoes it. The file name is not written, as the name of the file itself
    // carries it.
    const QJsonObject entry{{u"script"_s, QString::fromLatin1(order.script.toBase64())},
                            {u"num_pedido"_s, order.num_pedido},
                            {u"usuario"_s, order.usuario},
                            {u"amountPaid"_s, order.amountPaid},
                            {u"reference"_s, order.reference},
                            {u"earlier"_s, attemptsAsJson(order.earlier)}};
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

bool store(const MyApp& myapp, const UndeliveredOrder& order)
{
    const std::optional<QString> path = entryOf(myapp, order);
    // The folder must exist before the file can be written. A failure at any step gives false, and
    // the caller keeps the order in memory.
    return path && QDir().mkpath(outbox(myapp)) && writeFileDurably(*path, contentOf(order));
}

std::optional<UndeliveredOrder> readContent(const QString& fileName, const QByteArray& content)
{
    const auto entry = QJsonDocument::fromJson(content);
    // Empty, cut off or otherwise invalid content gives no object and so no order. Within an
    // object, a missing key reads as an empty text.
    if (!entry.isObject()) {
        return std::nullopt;
    }
    return UndeliveredOrder{.fileName = fileName,
                            .script =
                                QByteArray::fromBase64(entry[u"script"].toString().toLatin1()),
                            .num_pedido = entry[u"num_pedido"].toString(),
                            .usuario = entry[u"usuario"].toString(),
                            .amountPaid = entry[u"amountPaid"].toString(),
                            .reference = entry[u"reference"].toString(),
                            .earlier = attemptsFromJson(entry[u"earlier"])};
}

std::vector<UndeliveredOrder> storedOrders(const MyApp& myapp)
{
    std::vector<UndeliveredOrder> orders;
    // `QDir::Time` puts the newest first, so reversing it lists the oldest order first. A folder
    // that does not exist yet gives an empty list.
    const QFileInfoList files =
        QDir(outbox(myapp)).entryInfoList({u"*.json"_s}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        // `completeBaseName` drops just the last suffix, so "a.b.json" gives back the name "a.b".
        // A file that cannot be read counts as empty content and is skipped without being deleted.
        if (std::optional<UndeliveredOrder> order =
                readContent(file.completeBaseName(), readFile(file.filePath()).value_or(""))) {
            orders.push_back(std::move(*order));
        }
    }
    return orders;
}

std::optional<UndeliveredOrder> recordUnderWay(const MyApp& myapp, const QString& fileName)
{
    const std::optional<QString> path = entryNamed(myapp, fileName);
    const std::optional<QByteArray> record = path ? readUnderWay(*path) : std::nullopt;
    return record ? readContent(fileName, *record) : std::nullopt;
}

/// Stores what memory holds, as far as there is room now.
void storeUnstored(MyApp& myapp)
{
    // An order leaves memory once its own write has succeeded; those that fail stay for the next
    // call.
    std::erase_if(myapp.unstoredOrders,
                  [&](const UndeliveredOrder& order) { return store(myapp, order); });
}

} // namespace

bool keepUndelivered(MyApp& myapp, const UndeliveredOrder& order)
{
    std::erase(myapp.unstoredOrders, order);
    if (store(myapp, order)) {
        return true;
    }
    // An earlier version under the same file name makes way for this one, so memory holds one
    // version of each order that is added here.
    std::erase_if(myapp.unstoredOrders,
                  [&](const UndeliveredOrder& other) { return other.fileName == order.fileName; });
    myapp.unstoredOrders.push_back(order);
    // Tells the caller that the order is held in memory alone, where it lasts no longer than the
    // process unless a later `storeUnstored` succeeds.
    return false;
}

bool prepareUndelivered(const MyApp& myapp, const UndeliveredOrder& order)
{
    const std::optional<QString> path = entryOf(myapp, order);
    // The record has the same JSON form as a stored order, which lets `recordUnderWay` read it
    // back with `readContent`.
    return path && writeUnderWay(*path, contentOf(order));
}

bool confirmOrderUnderWay(MyApp& myapp, const QString& fileName)
{
    const std::optional<QString> path = entryNamed(myapp, fileName);
    // On failure memory is left untouched, since its copy may still be the newest one there is.
    if (!path || !confirmUnderWay(*path)) {
        return false;
    }
    // The disk holds the newest now.
    std::erase_if(myapp.unstoredOrders,
                  [&](const UndeliveredOrder& order) { return order.fileName == fileName; });
    return true;
}

void abandonOrderUnderWay(const MyApp& myapp, const QString& fileName)
{
    const std::optional<QString> path = entryNamed(myapp, fileName);
    std::optional<UndeliveredOrder> order = path ? recordUnderWay(myapp, fileName) : std::nullopt;
    if (!order) {
        return;
    }
    // With no earlier attempts nothing else is in doubt, so the whole record can go.
    if (order->earlier.empty()) {
        dropUnderWay(*path);
        return;
    }
    // Without an attempt of its own: only those that it named, still in doubt.
    order->reference.clear();
    // Suppose the record names R2 as its own reference and R1 as an earlier attempt. After this R2
    // is gone, `orderReferenceInDoubt` finds nothing and `orderAttemptsInDoubt` still returns R1.
    // The script, number and user are kept.
    order->amountPaid.clear();
    writeUnderWay(*path, contentOf(*order));
}

std::optional<QString> orderReferenceInDoubt(const MyApp& myapp, const QString& fileName)
{
    const std::optional<UndeliveredOrder> order = recordUnderWay(myapp, fileName);
    // Looks at the record's own attempt only; a record left with just earlier ones gives nothing
    // here, though `orderAttemptsInDoubt` still lists them.
    if (!order || order->reference.isEmpty()) {
        return std::nullopt;
    }
    return order->reference;
}

std::vector<CardAttempt> orderAttemptsInDoubt(const MyApp& myapp, const QString& fileName)
{
    const std::optional<UndeliveredOrder> order = recordUnderWay(myapp, fileName);
    if (!order) {
        return {};
    }
    // Earlier attempts come first and the record's own comes last, with the amount paid as its
    // amount. An empty reference means that it has no attempt of its own.
    std::vector<CardAttempt> attempts = order->earlier;
    if (!order->reference.isEmpty()) {
        attempts.push_back({.reference = order->reference, .amount = order->amountPaid});
    }
    return attempts;
}

void settleOrderAttemptsInDoubt(const MyApp& myapp, const QString& fileName)
{
    if (const std::optional<QString> path = entryNamed(myapp, fileName)) {
        // Drops the record with all its attempts, where `abandonOrderUnderWay` would keep the
        // earlier ones.
        dropUnderWay(*path);
    }
}

void forgetUndelivered(MyApp& myapp, const UndeliveredOrder& order)
{
    // Both places must be cleared: a copy left in memory would be written to disk again by the
    // next `undeliveredOrders`. The match is by file name, so another version of the same order
    // goes too.
    std::erase_if(myapp.unstoredOrders,
                  [&](const UndeliveredOrder& other) { return other.fileName == order.fileName; });
    if (const std::optional<QString> path = entryOf(myapp, order)) {
        QFile::remove(*path);
    }
}

std::vector<UndeliveredOrder> undeliveredOrders(MyApp& myapp)
{
    // Each listing is also a new try at saving what memory holds, so this must come before the
    // files are read.
    storeUnstored(myapp);
    std::vector<UndeliveredOrder> orders = storedOrders(myapp);
    for (const UndeliveredOrder& order : myapp.unstoredOrders) {
        // The stored version of the same order gives way to the one in memory, so no order is
        // listed twice. Those from memory end up after the stored ones, whatever their age.
        std::erase_if(orders, [&](const UndeliveredOrder& stored) {
            return stored.fileName == order.fileName;
        });
        orders.push_back(order);
    }
    return orders;
}

std::optional<UndeliveredOrder> undeliveredOrder(const MyApp& myapp, const QString& num_pedido,
                                                 const QString& usuario)
{
    // Orders without a number would all match an empty one, so an empty number finds nothing.
    if (num_pedido.isEmpty()) {
        return std::nullopt;
    }
    const auto isIt = [&](const UndeliveredOrder& order) {
        // The number alone is not enough: the user must match too, so that an order of another
        // user with the same number is not returned.
        return order.num_pedido == num_pedido && order.usuario == usuario;
    };
    // Memory first: it holds what is newer than the disk.
    if (const auto found = std::ranges::find_if(myapp.unstoredOrders, isIt);
        found != myapp.unstoredOrders.end()) {
        return *found;
    }
    // Unlike `undeliveredOrders`, this does not try to store what memory holds. Among several
    // matches on disk, the oldest file wins.
    std::vector<UndeliveredOrder> stored = storedOrders(myapp);
    if (const auto found = std::ranges::find_if(stored, isIt); found != stored.end()) {
        return *found;
    }
    return std::nullopt;
}

} // namespace vendora
