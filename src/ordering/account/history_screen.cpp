/*
 * Lists past documents, narrowed by the filter, and carries out what the user picks for one of
 * them. A refill goes through `select`, which reads the history and keeps the matching documents
 * in `m_listed` in the same order as the rows it returns. A tap copies the key of that document
 * into `m_chosen`, and `act` then works from this key alone. Viewing and repeating both lead to
 * the `finpedido` screen, with the key to show the document, without it to show the cart.
 */
#include "ordering/account/history_screen.h"

#include "backoffice/requests/account_requests.h"
#include "core/database/loaders.h"
#include "core/helpers/dates.h"
#include "core/helpers/euros.h"
#include "core/screens/busy_work.h"
#include "pricing/document_copy.h"
#include "pricing/paid_mark.h"

namespace vendora {
namespace {

// The values follow the row menu, whose options count from 1, so their order must stay that of the
// menu.
enum Option { View = 1, RequestCopy, Repeat };

const QString kAttention = u"Atención"_s;

// Finds documents by an article on their lines, looking in both line tables. The article must
// match in full, and a number found in both tables comes back once.
QSet<QString> numbersOfDocumentsWith(MyApp& myapp, const QString& article)
{
    QSet<QString> numbers;
    myapp.dbConn.forEach("SELECT num_pedido FROM lindocs WHERE num_producto = ?1 "
                         "UNION SELECT num_pedido FROM linventa WHERE num_producto = ?1",
                         {article}, [&](const SqlRow& row) { numbers.insert(row.text(0)); });
    return numbers;
}

QString titleOf(const MyApp& myapp, const documentHistoric& document)
{
    static const QHash<QString, QString> kKinds{
        {u"P"_s, u"PEDIDO"_s}, {u"A"_s, u"ALBARAN"_s}, {u"F"_s, u"FACTURA"_s}};
    // An invoice shows its series only when `isObradorNiveo` is on; orders and delivery notes show
    // it regardless. Series B and number 120 give "PEDIDO B120" for an order, but "FACTURA 120"
    // for an invoice with the setting off.
    const bool withSeries = document.tipo != u"F" || myapp.settings.isObradorNiveo();
    return kKinds.value(document.tipo) + u' ' + (withSeries ? document.serie : QString()) +
           document.num_pedido;
}

// The second line of a row depends on the kind: an order tells its delivery, an invoice its due
// date. An order without a delivery date and a delivery note get an empty text.
QString detailOf(const documentHistoric& document)
{
    if (document.tipo == u"P" && !document.entrega.isEmpty()) {
        return u"Entrega %1 %2"_s.arg(RetornaData(document.entrega), document.entrega.mid(8, 6));
    }
    if (document.tipo == u"F") {
        return dueDateText(u"Vencimiento "_s, document.fechavto);
    }
    return {};
}

RecordRow rowOf(const MyApp& myapp, const documentHistoric& document)
{
    return {.date = RetornaData(document.fecha),
            .time = document.hora.mid(9, 5),
            .title = titleOf(myapp, document),
            .detail = detailOf(document),
            .amount = euros(document.Importe_total),
            .breakdown =
                u"Base %1\nImpuestos %2"_s.arg(euros(document.total), euros(document.total_iva))};
}

void askForCopy(MyApp& myapp, const DocumentKey& document)
{
    const Transfer sent = requestCopy(myapp, document);
    myapp.ui.alert({myapp.settings.nomEmpresa,
                    sent.isDone() ? u"Petición del documento %1%2 enviada correctamente"_s.arg(
                                        document.serie, document.num)
                                  : sent.failureText()});
}

} // namespace

HistoryScreen::HistoryScreen(MyApp& myapp)
    : RecordListScreen(myapp, {.title = u"Mis documentos"_s,
                               .emptyText = u"Todavía no tiene documentos"_s,
                               .scope = SearchScope::doc,
                               .rowMenu = ChooserMode::opcionsdoc})
{
}

std::vector<RecordRow> HistoryScreen::select(const RecordFilter& filter)
{
    ReadHistorico(myapp);
    const QString number = filter.searchNumber();
    // Articles are looked up by the full search text, since dropping the letter A, as
    // `searchNumber` does, would spoil an article code: "PA10" would become "P10".
    const QSet<QString> withArticle =
        number.isEmpty() ? QSet<QString>() : numbersOfDocumentsWith(myapp, filter.searchText());

    m_listed.clear();
    std::vector<RecordRow> rows;
    for (const documentHistoric& document : myapp.dbHistorico) {
        // Part of a number is enough here, so "12" finds both 120 and 3312. An empty number lets
        // every document through to the date and kind tests.
        const bool found = number.isEmpty() || document.num_pedido.contains(number) ||
                           withArticle.contains(document.num_pedido);
        if (found && filter.admitsDate(document.fecha) &&
            (filter.kind.isEmpty() || document.tipo == filter.kind)) {
            // Both lists grow together, because `choose` uses the position of a row as an index
            // into `m_listed`.
            m_listed.push_back(document);
            rows.push_back(rowOf(myapp, document));
        }
    }
    return rows;
}

bool HistoryScreen::choose(int row)
{
    // There is no range check here: `tapRow` has already compared the row with the number of rows
    // shown.
    const documentHistoric& document = m_listed[row];
    m_chosen = {document.num_pedido, document.serie, document.tipo, document.disp};
    return true;
}

void HistoryScreen::act(int option)
{
    if (option == View) {
        view();
    } else if (option == RequestCopy) {
        // The task holds its own copy of the key, so it does not depend on `m_chosen` staying the
        // same until it runs.
        whileBusy(myapp, [&myapp = myapp, document = m_chosen] { askForCopy(myapp, document); });
    } else if (option == Repeat) {
        offerToRepeat();
    }
}

void HistoryScreen::view()
{
    // The old screen goes first, so that the key reaches a newly made one and not a cart that is
    // still open.
    myapp.ui.removeScreen(routes::finpedido.name());
    myapp.ui.gotoScreen(routes::finpedido, {Effect::SlideLeft, 200ms}, m_chosen);
}

void HistoryScreen::offerToRepeat()
{
    // Nothing to ask about: a held order stays in the cart whatever the answer.
    if (!myapp.dbLineas.empty() && orderHold(myapp) != OrderHold::None) {
        reportUnsaved(myapp, CartResult::Final);
        return;
    }
    myapp.ui.ask({kAttention,
                  u"Repetir el documento borrará los artículos que se encuentran actualmente en su "
                  "carrito. Desea continuar?"_s,
                  {u"Si"_s, u"No"_s}},
                 this, [this](Alert::Answer answer) {
                     // Answers count from 0 in the order of the buttons, so 0 is "Si"; any other
                     // answer leaves the cart alone.
                     if (answer == 0) {
                         repeat();
                     }
                 });
}

void HistoryScreen::repeat()
{
    const RepeatResult repeated = repeatDocument(myapp, m_chosen);
    // Unless the cart was saved, the user stays on this screen, with the problem reported by
    // `reportUnsaved`.
    if (reportUnsaved(myapp, repeated.result) != CartResult::Done) {
        return;
    }
    if (repeated.articlesMissing) {
        myapp.ui.alert({kAttention,
                        u"Uno o más productos del documento ya no se encuentran en el catálogo."_s,
                        {u"De acuerdo"_s}});
    }
    // A cart screen that still exists may be the view of a document.
    myapp.ui.removeScreen(routes::finpedido.name());
    myapp.ui.gotoScreen(routes::finpedido, {Effect::SlideRight, 250ms});
}

} // namespace vendora
