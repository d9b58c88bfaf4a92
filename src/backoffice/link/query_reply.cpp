#include "backoffice/link/query_reply.h"

#include "core/helpers/texts.h"
#include "platform/literals.h"
#include "platform/numbers.h"

namespace vendora {

QString queryAnswer(const QByteArray& body)
{
    const QByteArray lines = body.endsWith('\n') ? body.chopped(1) : body;
    return QString::fromUtf8(lines.sliced(lines.lastIndexOf('\n') + 1)).remove(u'\r');
}

std::optional<double> parseStock(QString answer)
{
    return parseNumber(answer.remove(u"STOCK#"_s).replace(u',', u'.'));
}

QList<QueryRecord> parseQueryRecords(const QString& answer)
{
    QList<QueryRecord> records;
    for (const QString& record : split(answer, u"@@"_s)) {
        QueryRecord& fields = records.emplace_back();
        for (const QString& field : split(record, u";"_s)) {
            const QStringList pieces = split(field, u"#"_s);
            fields.append({.label = pieces.value(0), .value = pieces.value(1)});
        }
    }
    return records;
}

} // namespace vendora
