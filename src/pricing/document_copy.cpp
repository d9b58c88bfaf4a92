/*
 * Rebuilds the cart from the stored lines of an earlier document. Both entry points read the lines
 * into memory first, so a failed read returns before the cart is touched. They then clear the cart
 * inside a `CartEdit`, pass the lines through `appendLine`, which prices them afresh, and commit;
 * if the commit fails, the edit's destructor puts the former cart back.
 */
#include "pricing/document_copy.h"

#include "core/helpers/article_files.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "pricing/engine/lines.h"
#include "pricing/prices/article_terms.h"

#include <QDir>
#include <QSet>

namespace vendora {

namespace {

/// The document's lines, without their variants.
std::optional<std::vector<liniaNova>> readDocumentLines(MyApp& myapp, const DocumentKey& document)
{
    std::vector<liniaNova> lines;
    const bool done = forEachDocumentLine(myapp, document, [&](const SqlRow& row) {
        // `Cajas` is read only for a `disp` document, whose lines come from `linventa`; a line
        // from `lindocs` gets 0 kilos.
        lines.push_back({.num_producto = row["num_producto"].toText(),
                         .Cantidad = row["Cantidad"].toNumber(),
                         .unidadmedida = row["unidadmedida"].toText(),
                         .kilos = document.disp ? row["Cajas"].toNumber() : 0,
                         .observacions = row["observacions"].toText()});
    });
    // A document without lines gives an empty vector, not nullopt: the callers then go on and
    // empty the cart.
    return done ? std::optional(std::move(lines)) : std::nullopt;
}

void fetchMissingThumbnail(MyApp& myapp, const QString& article)
{
    const QString name = u"thumb.jpg"_s;
    const auto folder = articleImageFolder(myapp, article);
    // The order matters: `mkpath` creates the folder only once the thumbnail is known to be
    // absent.
    if (!folder || QDir(*folder).exists(name) || !QDir().mkpath(*folder)) {
        return;
    }
    // The copy does not wait for the outcome, and a failed download has no effect on its result.
    myapp.http.download({.url = articleWebUrl(myapp, article, name)}, QDir(*folder).filePath(name),
                        &myapp.lifetime, [](DownloadOutcome outcome) {
                            if (outcome == DownloadOutcome::NetworkError) {
                                qCInfo(console) << "Network error - download failed";
                            }
                        });
}

} // namespace

bool forEachDocumentLine(MyApp& myapp, const DocumentKey& document,
                         const Database::RowHandler& handle)
{
    if (document.disp) {
        return myapp.dbConn.forEach(
            "SELECT * FROM linventa WHERE num_pedido = ? AND serie_pedido = ? ORDER BY Lin_pedido",
            {document.num, document.serie}, handle);
    }
    return myapp.dbConn.forEach("SELECT * FROM lindocs WHERE num_pedido = ? AND serie_pedido = ? "
                                "AND tipo = ? ORDER BY Lin_pedido",
                                {document.num, document.serie, document.tipodoc}, handle);
}

CartResult CopiarDocumento(MyApp& myapp, const DocumentKey& document)
{
    const auto lines = readDocumentLines(myapp, document);
    if (!lines) {
        return CartResult::NotSaved;
    }
    CartEdit edit(myapp);
    edit.clear();
    // With the number empty, `appendLine` draws a new one for the first line it adds.
    // `repeatDocument` leaves this step out and so keeps the open order's number.
    myapp.num_Pedido.clear();
    QSet<QString> articles;
    for (liniaNova line : *lines) {
        line.kilos = 0;
        // The result is ignored: a line that cannot be added is left out without notice, though
        // its article still goes into `articles`.
        appendLine(edit, line);
        articles.insert(line.num_producto);
    }
    // The set makes an article that stands on several lines be looked up once.
    for (const QString& article : articles) {
        fetchMissingThumbnail(myapp, article);
    }
    return edit.commit();
}

RepeatResult repeatDocument(MyApp& myapp, const DocumentKey& document)
{
    const auto lines = readDocumentLines(myapp, document);
    if (!lines) {
        return {.result = CartResult::NotSaved};
    }
    CartEdit edit(myapp);
    edit.clear();
    bool articlesMissing = false;
    for (liniaNova line : *lines) {
        line.observacions.clear();
        // A return is not appended, but its article is still looked up, so that `articlesMissing`
        // covers it too. A line with quantity 0 is appended.
        const bool known = line.Cantidad < 0
                               ? readArticleTerms(myapp, line.num_producto).has_value()
                               : appendLine(edit, line);
        articlesMissing = articlesMissing || !known;
    }
    return {.result = edit.commit(), .articlesMissing = articlesMissing};
}

} // namespace vendora
