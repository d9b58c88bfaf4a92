/*
 * Drives the chooser overlay through its modes with taps, swipes and keys, and checks the rows it
 * offers and the result it reports. Opening clears the earlier reports, so a result belongs to the
 * latest opening alone. The rows can also be read straight from the loader, without the overlay,
 * where only their text and order matter.
 */
#include "core/favourites/favourites.h"
#include "shell/chooser/choices.h"
#include "support/rig/overlay_test.h"

#include <QQuickWindow>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class ChooserTest : public OverlayTest {
protected:
    void SetUp() override { startOnListener(); }

    void open(const ChooserParameters& parameters)
    {
        reports = {};
        myapp().ui.showOverlay(routes::popup, {}, parameters);
        expectOverlay(routes::popup);
    }

    /// The one report of the latest opening, as "option|value|nom".
    QString reported()
    {
        // Lets the overlay finish before counting. Any number of reports but one is returned as
        // text, such as "0 reports", so that a failed comparison shows it.
        settle();
        if (reports.choices.size() != 1) {
            return u"%1 reports"_s.arg(reports.choices.size());
        }
        const auto& result = reports.choices.front();
        // An empty result stands for a dismissal. The two-argument arg() fills both places in one
        // pass, so a percent sign within value is not taken for a place.
        return result ? u"%1|%2|%3"_s.arg(result->option).arg(result->value, result->nom)
                      : u"dismissed"_s;
    }

    QStringList labels(const ChooserParameters& parameters)
    {
        QStringList found;
        for (const Choice& choice : loadChoices(myapp(), parameters).rows) {
            found << choice.label;
        }
        return found;
    }

    // A point close to the window's corner, outside the menu.
    void tapBackdrop() { tapAt({2, 2}); }
};

TEST_F(ChooserTest, AnOptionMenuReportsTheRowOrItsDismissal)
{
    open({.tipo = ChooserMode::Layouts});
    screenshot(u"chooser-layouts"_s);
    tap(u"Reposición"_s);
    // An option menu reports the number of the row and leaves value and nom empty.
    EXPECT_EQ(reported(), u"3||"_s);

    open({.tipo = ChooserMode::dates});
    tapBackdrop();
    EXPECT_EQ(reported(), u"dismissed"_s);

    // Without a user only two of the layouts are offered.
    myapp().usuario.clear();
    EXPECT_THAT(labels({.tipo = ChooserMode::Layouts}),
                ElementsAre(u"Lista de productos"_s, u"Catálogo imágenes"_s));
}

TEST_F(ChooserTest, AMenuStaysInsideTheWindowAlsoWhenTheDeviceTurns)
{
    const auto isInside = [this] {
        const QQuickItem& menu = find(u"chooserMenu"_s);
        return QRectF({}, stage().window().size())
            .contains(menu.mapRectToScene(menu.boundingRect()));
    };
    // A menu that simply hung from this point, 5 pixels from the far corner, would leave the
    // window.
    const QPointF corner(stage().window().width() - 5, stage().window().height() - 5);
    for (const ChooserMode mode : {ChooserMode::opcionsdoc, ChooserMode::filtresPromo}) {
        open({.tipo = mode, .filtro1 = sample::kBeer.code, .anchor = corner});
        EXPECT_TRUE(isInside());
        rotate();
        EXPECT_TRUE(isInside());
        // Turns the window back, since corner was computed once for its first orientation.
        rotate();
    }
}

TEST_F(ChooserTest, AUnitIsReportedWithItsCodeAndDescription)
{
    open({.tipo = ChooserMode::um, .filtro1 = sample::kMilk.code});
    screenshot(u"chooser-units"_s);
    tap(u"Caja"_s);
    EXPECT_EQ(reported(), u"0|CAJ|Caja"_s);
}

TEST_F(ChooserTest, PriceTiersOfEveryTariffGoByUnitAndQuantity)
{
    // The rows hold the edge cases: a code padded with spaces that still has to match X, a second
    // tariff, a quantity of 0 that reads as 1, a missing one that reads as 0, and a single end
    // date. They come out by unit and then by quantity, not as inserted.
    sql("INSERT INTO tarixprodu (codic_tarifa, codic_article, preu, cant_minima, unidadmedida, "
        "FECHAFINAL) VALUES ('A', 'X  ', 4.25, 10, 'UD', 20261231), ('B', 'X', 4, 0, 'UD', NULL), "
        "('A', 'X', 0.5, NULL, 'CAJ', NULL)");
    const ChooserParameters tiers{.tipo = ChooserMode::infopreus, .filtro1 = u"X"_s};
    EXPECT_THAT(labels(tiers),
                ElementsAre(u"0.5 €  a partir de 0 CAJ    "_s, u"4 €  a partir de 1 UD    "_s,
                            u"4.25 €  a partir de 10 UD    hasta el 31-12-2026"_s));
    open(tiers);
    screenshot(u"chooser-tiers"_s);
}

TEST_F(ChooserTest, TheFiscalAddressComesLastUnlessItIsStored)
{
    // The rows go in against the order of their codes, one has no name, and the one of customer
    // 1002 must not show.
    sql("DELETE FROM DireccionEnvioClients; INSERT INTO DireccionEnvioClients (codic_client, "
        "codigo, nom_entrega, dom_entrega) VALUES ('1001', '2', NULL, 'Mayor 2'), "
        "('1001', '1', 'Obrador', 'Mayor 1'), ('1002', '1', NULL, 'Ajena 1')");
    const ChooserParameters addresses{.tipo = ChooserMode::Addresses};
    // The fiscal address is already stored as Mayor 1, so no further row is added for it.
    myapp().dbCliente.domicili = u"Mayor 1"_s;
    EXPECT_THAT(labels(addresses), ElementsAre(u"Obrador / Mayor 1"_s, u"Mayor 2"_s));

    myapp().dbCliente.domicili = u"Plaza 9"_s;
    open(addresses);
    screenshot(u"chooser-addresses"_s);
    tap(u"Plaza 9"_s);
    // The fiscal address is reported by the word "fiscal", a stored one by its own text.
    EXPECT_EQ(reported(), u"0|fiscal|"_s);

    open(addresses);
    tap(u"Obrador / Mayor 1"_s);
    EXPECT_EQ(reported(), u"0|Mayor 1|"_s);

    open(addresses);
    tap(u"Cerrar"_s);
    // Closing by the button here reports an empty choice, whereas the query below reports a
    // dismissal.
    EXPECT_EQ(reported(), u"0||"_s);
}

TEST_F(ChooserTest, AQueryShowsTwoColumnsAndADragChoosesNothing)
{
    // "@@" ends a row, ";" parts its cells and "#" parts a title from its value. The third cell
    // must stay hidden.
    const QString answer = u"Lote#7;Kilos#3;Oculto#no@@suelto@@"_s;
    open({.tipo = ChooserMode::query, .filtro1 = answer + u"Lote#8;Kilos#5"_s});
    EXPECT_THAT(texts(), testing::IsSupersetOf({u"Lote"_s, u"Kilos"_s, u"7"_s, u"3"_s, u"5"_s}));
    EXPECT_FALSE(sees(u"no"_s));

    // Forty more rows make the list longer than the window, so that the swipe has something to
    // scroll.
    open({.tipo = ChooserMode::query, .filtro1 = answer + u"Lote#8;Kilos#5@@"_s.repeated(40)});
    reports = {};
    screenshot(u"chooser-query"_s);
    swipe(u"8"_s, {0, -80});
    EXPECT_THAT(reports.choices, IsEmpty());
    tap(u"Cerrar"_s);
    EXPECT_EQ(reported(), u"dismissed"_s);
}

TEST_F(ChooserTest, APromotionGoesIntoTheCartOfACustomerOnly)
{
    const ChooserParameters promotions{
        .tipo = ChooserMode::filtresPromo, .filtro1 = sample::kBeer.code, .anchor = {60, 200}};
    // Read from the loader, so that the test does not depend on how the sample words its
    // promotions.
    const QString second = labels(promotions).at(1);
    open(promotions);
    screenshot(u"chooser-promotions"_s);
    tap(second);
    answer(u"Promoción añadida"_s, u"Promoción añadida al carrito"_s);
    EXPECT_EQ(reported(), u"0||"_s);
    // The second promotion brings 24 pieces and 3 as a gift, in two lines.
    const auto boughtAndGift =
        ElementsAre(Field(&liniaCarrito::Cantidad, 24), Field(&liniaCarrito::Cantidad, 3));
    EXPECT_THAT(myapp().dbLineas, boughtAndGift);

    // Without a user the tap gives the same report, but neither the message nor a change of the
    // cart.
    myapp().usuario.clear();
    open(promotions);
    tap(second);
    EXPECT_EQ(reported(), u"0||"_s);
    EXPECT_FALSE(sees(u"Promoción añadida"_s));
    EXPECT_THAT(myapp().dbLineas, boughtAndGift);
}

TEST_F(ChooserTest, FavouritesListsAreCreatedByTheButtonOrTheReturnKey)
{
    // Does not go through open(), because with no list yet a message has to be answered.
    myapp().ui.showOverlay(routes::popup, {}, {.tipo = ChooserMode::Favourites});
    answer(u"Favoritos"_s, u"Cree listas de favoritos para agrupar sus productos"_s);
    screenshot(u"favourites-empty"_s);

    tap(u"AÑADIR LISTA"_s);
    // Without a name the button creates nothing.
    tap(u"Crear lista"_s);
    EXPECT_THAT(favouritesLists(myapp()), IsEmpty());
    type(u"Terraza"_s);
    tap(u"Crear lista"_s);

    tap(u"EDITAR"_s);
    tap(u"AÑADIR LISTA"_s);
    // While a list is being added, the delete buttons of the edit mode are away.
    EXPECT_FALSE(sees(u"Eliminar lista"_s));
    // The apostrophe has to survive the way into the database and back.
    type(u"Barra d'estiu"_s);
    screenshot(u"favourites-adding"_s);
    pressKey(Qt::Key_Return);
    expectGone(u"Crear lista"_s);
    EXPECT_THAT(labels({.tipo = ChooserMode::Favourites}),
                ElementsAre(u"Barra d'estiu"_s, u"Terraza"_s));

    tap(u"Terraza"_s);
    EXPECT_EQ(reported(), u"0|Terraza|"_s);
}

TEST_F(ChooserTest, AMarkedListGivesUpTheArticleAndTheChooserStays)
{
    createFavouritesList(myapp(), u"Barra"_s);
    createFavouritesList(myapp(), u"Cocina"_s);
    fileInFavourites(myapp(), u"Cocina"_s, sample::kOil.code, {});
    open({.tipo = ChooserMode::Favourites, .filtro1 = sample::kOil.code});
    expectText(u"holdsArticle"_s);
    screenshot(u"favourites-marked"_s);

    tap(u"Cocina"_s);
    expectGone(u"holdsArticle"_s);
    // Lists come by name, so Cocina follows Barra at index 1.
    EXPECT_FALSE(favouritesLists(myapp(), sample::kOil.code).at(1).holdsArticle);
    EXPECT_THAT(reports.choices, IsEmpty());
}

TEST_F(ChooserTest, AListIsDeletedAfterASwipeOrInEditMode)
{
    // Sala is asked for twice, yet a single deletion below must leave none.
    for (const QString& name : {u"Barra"_s, u"Cocina"_s, u"Sala"_s, u"Sala"_s, u"Terraza"_s}) {
        createFavouritesList(myapp(), name);
    }
    open({.tipo = ChooserMode::Favourites});
    swipe(u"Barra"_s, {-100, 0});
    expectText(u"Eliminar"_s);
    // With one row slid open, a swipe on another only closes it; the next swipe opens Cocina.
    swipe(u"Cocina"_s, {-100, 0});
    expectGone(u"Eliminar"_s);

    swipe(u"Cocina"_s, {-100, 0});
    find(u"Eliminar"_s);
    screenshot(u"favourites-slid"_s);
    tap(u"Eliminar"_s);
    tap(u"EDITAR"_s);
    screenshot(u"favourites-editing"_s);
    // In edit mode every row has such a button, so the one beside Sala is meant.
    tapNear(u"Eliminar lista"_s, u"Sala"_s);
    expectGone(u"Sala"_s);
    EXPECT_THAT(labels({.tipo = ChooserMode::Favourites}), ElementsAre(u"Barra"_s, u"Terraza"_s));

    tap(u"Terraza"_s);
    EXPECT_EQ(reported(), u"0|Terraza|"_s);
}

} // namespace
} // namespace vendora
