#include "backoffice/link/online_query.h"

#include "backoffice/link/query_reply.h"
#include "core/helpers/article_files.h"
#include "core/helpers/dates.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/files/files.h"

#include <QFile>
#include <QHash>
#include <QPointer>

namespace vendora {
namespace {

constexpr auto kShortWait = 10s;
constexpr auto kLongWait = 60s;
/// A reply is one value, or a few lines.
constexpr qint64 kMaxReplySize = qint64{1} << 20;

struct Query {
    QString text;
    std::chrono::milliseconds timeout;
    std::optional<QString> replyFile; ///< nothing when its name would lead outside the folder
    bool keepsReplyFile = false;
};

HttpRequest requestFor(const MyApp& myapp, const Query& query)
{
    return {.url = QUrl(myapp.settings.HostKvController + u"/SYNC/DISP1/brelvantapc.zip"_s),
            .headers = {{"Type", "KVQUERY"},
                        {"Device", "1"},
                        {"Version", "0"},
                        {"Os", "IOS"},
                        {"response_query", query.text.toUtf8()}},
            .timeout = query.timeout,
            .deadline = query.timeout,
            .maxBytes = kMaxReplySize,
            .acceptAnyStatus = true,
            .isQuestion = true};
}

QString takeAnswer(const Query& query, const QString& replyFile)
{
    const QByteArray body = readFile(replyFile).value_or(QByteArray());
    if (!query.keepsReplyFile) {
        QFile::remove(replyFile);
    }
    return queryAnswer(body);
}

void send(MyApp& myapp, const Query& query, QObject* owner,
          std::function<void(const QString&)> answered)
{
    if (!query.replyFile) {
        myapp.platform.scheduler.after(0ms, owner, [answered] { answered({}); });
        return;
    }
    // The reply file is read and removed in the event that saved it, so that queries may share its
    // name; and removed also when the one who asked has gone.
    myapp.http.download(requestFor(myapp, query), *query.replyFile, &myapp.lifetime,
                        [query, file = *query.replyFile, owner = QPointer(owner),
                         answered = std::move(answered)](DownloadOutcome outcome) {
                            const QString answer = outcome == DownloadOutcome::Saved
                                                       ? takeAnswer(query, file)
                                                       : QString();
                            if (owner) {
                                answered(answer);
                            }
                        });
}

} // namespace

QString PreparaQuery(MyApp& myapp, const QString& code, const QueryContext& context)
{
    const SqlValue id = myapp.dbConn.value("SELECT ID FROM QUERY WHERE CODE = ?", {code});
    if (id.isNull()) {
        return {};
    }
    const QHash<QString, QString> values{{u"ART"_s, context.num_producto},
                                         {u"ALM"_s, context.almacen},
                                         {u"UDM"_s, context.unidadmedida},
                                         {u"VA1"_s, context.variante1},
                                         {u"VA2"_s, context.variante2},
                                         {u"VA3"_s, context.variante3},
                                         {u"FEC"_s, localDate(myapp.platform.clock)},
                                         {u"CLI"_s, context.codic_client}};

    QString text = code;
    myapp.dbConn.forEach("SELECT TYPE FROM QUERY_PARAMS WHERE IDQUERY = ? ORDER BY NUMPARAM", {id},
                         [&](const SqlRow& row) {
                             if (const auto value = values.find(row.text(0));
                                 value != values.end()) {
                                 text += u';' + *value;
                             }
                         });
    qCInfo(console) << text;
    return text;
}

void sendConfiguredQuery(MyApp& myapp, const QString& code, QObject* owner,
                         std::function<void(const QString&)> answered)
{
    send(myapp,
         {.text = PreparaQuery(myapp, code, {.codic_client = myapp.usuario}),
          .timeout = kShortWait,
          .replyFile =
              pathInside(myapp.directoriCache, u"query"_s + ReplaceCodiArticle(code) + u".txt"_s),
          .keepsReplyFile = true},
         owner, std::move(answered));
}

void sendStockQuery(MyApp& myapp, const QString& articleCode, StockAsker asker, QObject* owner,
                    std::function<void(std::optional<double>)> answered)
{
    Query query{.text = u"4;"_s + articleCode};
    if (asker == StockAsker::ProductSheet) {
        query.timeout = kLongWait;
        query.replyFile = myapp.platform.folders.documents + u"/result.txt"_s;
    } else {
        // In a folder of their own: an article may well be called "log" or "lastuser".
        query.timeout = kShortWait;
        query.replyFile =
            pathInside(myapp.dataPath(u"Tmp"_s), ReplaceCodiArticle(articleCode) + u".txt"_s);
    }
    send(myapp, query, owner,
         [answered = std::move(answered)](const QString& answer) { answered(parseStock(answer)); });
}

} // namespace vendora
