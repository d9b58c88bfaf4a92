#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vendora {

struct QueryField {
    QString label;
    QString value;

    bool operator==(const QueryField&) const = default;
};

using QueryRecord = QList<QueryField>;

/// The answer that the body of a reply holds: its last line, where a final line end starts no new
/// one. "" means no answer.
QString queryAnswer(const QByteArray& body);

/// The quantity of an answer such as "STOCK#12,5"; nothing when it is no number.
std::optional<double> parseStock(QString answer);

/// The records of an answer such as "Lote#7;Kilos#3@@Lote#8;Kilos#5". A missing piece is "".
QList<QueryRecord> parseQueryRecords(const QString& answer);

} // namespace vendora
