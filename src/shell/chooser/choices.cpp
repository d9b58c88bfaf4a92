/*
 * Builds the titles and rows for each chooser mode, from fixed menus, database queries,
 * favourites, promotions or the text of an online answer. loadChoices picks the source by mode,
 * and filtro1 holds what that mode needs, such as an article or the answer itself. ChooserOverlay
 * reports a row of a fixed menu by its position and a list row by its value and nom, so the order
 * of menu rows matters as much as the fields of list rows.
 */
#include "shell/chooser/choices.h"

#include "backoffice/link/query_reply.h"
#include "core/favourites/favourites.h"
#include "core/helpers/dates.h"
#include "core/helpers/euros.h"
#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "pricing/promotions.h"

namespace vendora {

namespace {

using Choices = std::vector<Choice>;

Choice option(const QString& label, const QString& icon)
{
    return {.label = label, .iconName = u"images/%1.png"_s.arg(icon)};
}

Choices layouts(const MyApp& myapp)
{
    Choices rows{option(u"Lista de productos"_s, u"list"_s),
                 option(u"Catálogo imágenes"_s, u"grid"_s)};
    // Last, so that the first two layouts are options 1 and 2 whether or not the customer is
    // logged in.
    if (myapp.isLoggedIn()) {
        rows.push_back(option(u"Reposición"_s, u"refresh"_s));
    }
    return rows;
}

Choices unitsOfSale(MyApp& myapp, const QString& article)
{
    // A null codic_article is compared as empty text; without coalesce such a row could never
    // match.
    return myapp.dbConn.select(
        "SELECT unidadmedida, descripcion FROM unidadmedida_producto "
        "WHERE coalesce(codic_article, '') = ? ORDER BY descripcion",
        {article}, [](const SqlRow& row) {
            return Choice{.label = row.text(1), .value = row.text(0), .nom = row.text(1)};
        });
}

Choices priceTiers(MyApp& myapp, const QString& article)
{
    // A minimum of 0 is shown as 1, while the sorting uses the stored number, so a tier from 0
    // precedes one from 1 in the same unit. The rows carry no value, so choosing one reports an
    // empty one.
    return myapp.dbConn.select(
        "SELECT preu, CASE cant_minima WHEN 0 THEN 1 ELSE cant_minima END, unidadmedida, "
        "FECHAFINAL FROM tarixprodu WHERE rtrim(codic_article) = ? "
        "ORDER BY unidadmedida, cant_minima",
        {article}, [&](const SqlRow& row) {
            const QString lastDay = RetornaData(row.value(3).toText());
            return Choice{.label = u"%1  a partir de %2 %3    %4"_s.arg(
                              plainEuros(row.number(0)),
                              FormatNumber(myapp, NumberKind::Whole, row.number(1)), row.text(2),
                              lastDay.isEmpty() ? QString() : u"hasta el "_s + lastDay)};
        });
}

Choices deliveryAddresses(MyApp& myapp)
{
    const Customer& customer = myapp.dbCliente;
    Choices rows = myapp.dbConn.select(
        "SELECT dom_entrega, nom_entrega FROM DireccionEnvioClients WHERE codic_client = ? "
        "ORDER BY codigo",
        {customer.codic_client}, [](const SqlRow& row) {
            const QString street = row.text(0);
            const QString name = row.text(1);
            return Choice{.label = name.isEmpty() ? street : name + u" / "_s + street,
                          .iconName = u"images/pin.png"_s,
                          .value = street};
        });
    // Streets are compared, not names. When no stored address has the customer's own street, it is
    // added last with the value "fiscal" in place of the street; otherwise the stored row stands
    // for it and reports the street.
    if (std::ranges::find(rows, customer.domicili, &Choice::value) == rows.end()) {
        rows.push_back(
            {.label = customer.domicili, .iconName = u"images/shop.png"_s, .value = u"fiscal"_s});
    }
    return rows;
}

ChoiceList queryRecords(const QString& answer)
{
    const QList<QueryRecord> records = parseQueryRecords(answer);
    // QList::value gives a default record instead of failing when the answer holds none. Only the
    // first two fields of each record are shown.
    const QueryRecord first = records.value(0);
    ChoiceList list{
        .title = u"Consulta on-line"_s,
        .headings = {.label = first.value(0).label, .secondColumn = first.value(1).label}};
    for (const QueryRecord& record : records) {
        list.rows.push_back(
            {.label = record.value(0).value, .secondColumn = record.value(1).value});
    }
    return list;
}

Choices favourites(MyApp& myapp, const QString& article)
{
    Choices rows;
    for (const FavouritesList& list : favouritesLists(myapp, article)) {
        // The mark decides what a tap does: ChooserOverlay takes the article out of a marked list,
        // and reports the name of an unmarked one.
        rows.push_back({.label = list.NOM, .value = list.NOM, .marked = list.holdsArticle});
    }
    return rows;
}

Choices promotions(MyApp& myapp, const QString& article)
{
    Choices rows;
    for (const BuyLine& line : buyLines(myapp, article)) {
        rows.push_back({.label = line.desc_ampliada,
                        .iconName = u"images/gift.png"_s,
                        .value = line.CODIGO_LINEA});
    }
    return rows;
}

} // namespace

ChoiceList loadChoices(MyApp& myapp, const ChooserParameters& parameters)
{
    switch (parameters.tipo) {
    case ChooserMode::Layouts:
        return {.rows = layouts(myapp)};
    case ChooserMode::opcionslinia:
        return {.rows = {option(u"Eliminar de la cesta"_s, u"trash"_s),
                         option(u"Marcar como favorito"_s, u"hearts-64"_s)}};
    // These are reported as options 1, 2 and 3 from the top; an entry put between them would
    // renumber those below.
    case ChooserMode::opcionsdoc:
        return {.rows = {option(u"Ver documento"_s, u"document"_s),
                         option(u"Solicitar copia"_s, u"mail"_s),
                         option(u"Repetir documento"_s, u"copy"_s)}};
    case ChooserMode::opcionsrec:
        return {.rows = {option(u"Pagar el recibo"_s, u"card"_s)}};
    case ChooserMode::optionsuser:
        return {.rows = {option(u"Cambiar password"_s, u"lock"_s)}};
    case ChooserMode::optionsficha:
        return {.rows = {option(u"Compartir"_s, u"share"_s)}};
    case ChooserMode::dates:
        return {.rows = {option(u"Desde"_s, u"calendar"_s), option(u"Hasta"_s, u"calendar"_s)}};
    case ChooserMode::um:
        return {.title = u"Unidades de venta"_s, .rows = unitsOfSale(myapp, parameters.filtro1)};
    case ChooserMode::infopreus:
        return {.title = u"Escalado de precios"_s, .rows = priceTiers(myapp, parameters.filtro1)};
    case ChooserMode::Addresses:
        return {.title = u"Direcciones"_s, .rows = deliveryAddresses(myapp)};
    case ChooserMode::query:
        return queryRecords(parameters.filtro1);
    case ChooserMode::Favourites:
        return {.title = u"Mis favoritos"_s, .rows = favourites(myapp, parameters.filtro1)};
    case ChooserMode::filtresPromo:
        return {.rows = promotions(myapp, parameters.filtro1)};
    case ChooserMode::fin:
        break;
    }
    return {};
}

} // namespace vendora
