#include "ordering/documents/document_names.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AfterSalesTest : public AppTest {
protected:
    void SetUp() override { startAs(sample::kPlain.code, sample::kPlain.password); }

    void openFromMenu(const QString& entry)
    {
        tap("Menú");
        tap(entry);
        settle();
    }

    // Returns only when the search button has gone, so what follows reads the list and not the
    // search panel. An empty text is a search too: it reads the list again.
    void search(const QString& text)
    {
        tap("Buscar");
        type("¿Qué buscas?", text);
        tap("searchButton");
        expectGone("searchButton");
    }

    // The day is a bare cell label, so it falls in whichever month the picker shows. The second
    // lookup makes sure the day is still on screen before the choice is accepted.
    void pickDay(const QString& bound, const QString& day)
    {
        tap("Fechas");
        tap(bound);
        tap(day);
        find(day);
        tap("ACEPTAR");
    }

    // Settles first so that a list still being refilled is not read. The pattern keeps texts that
    // open with a document kind and a space, which drops amounts, dates and buttons.
    QStringList titles()
    {
        settle();
        return texts().filter(QRegularExpression("^(PEDIDO|ALBARAN|FACTURA) "));
    }

    void giveDocuments()
    {
        // The invoice and the order share number 15 and series FA, so only the kind tells them
        // apart. The third document has no dates or amounts and tests the handling of NULL. The
        // order has two lines, one for an article that the catalogue lacks.
        sql("DELETE FROM capdocs; DELETE FROM lindocs;"
            "INSERT INTO capdocs (num_pedido, serie, tipo, fecha, hora, entrega, fechavto, total,"
            " total_iva, Importe_total) VALUES"
            " (15, 'FA', 'F', 20260304, '20260304 10:30:00', NULL, 20260404, 10, 1, 11),"
            " (15, 'FA', 'P', 20260303, '20260303 09:00:00', 20260304, NULL, 30, 3, 33),"
            " (27, 'B', 'A', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO lindocs (num_pedido, serie_pedido, tipo, Lin_pedido, num_producto, "
            "Cantidad)"
            " VALUES (15, 'FA', 'F', 1, 'VIN001', 1), (15, 'FA', 'P', 1, 'RETIRADO', 1),"
            " (15, 'FA', 'P', 2, 'ACE001', 3), (27, 'B', 'A', 1, 'CAF001', 1)");
    }

    // Leaves one row in the table, so the title tapped at the end can only be this document.
    // Starts from a screen that shows the menu entry. The title is expected in capitals with its ñ
    // left small.
    void offerDocument(const QString& name, const QString& file)
    {
        sql("DELETE FROM DOCUMENTOSCOMERCIALES");
        myapp().dbConn.execute("INSERT INTO DOCUMENTOSCOMERCIALES (NOMBRE, DESCRIPCION, FICHERO)"
                               " VALUES (?, 'Tarifa de otoño', ?)",
                               {name, file});
        tap("Documentos comerciales");
        expectScreen(routes::docscomerciales);
        tap("TARIFA DE OTOñO");
    }
};

TEST_F(AfterSalesTest, ReceiptsAreNarrowedByDateAndNumber)
{
    sql("DELETE FROM CapCobros; INSERT INTO CapCobros (num_factura, serie, fecha, fechavto, total)"
        " VALUES (12, 'F', 20260304, 20260404, 45.3), (120, 'F', 20260306, 20260403, 7),"
        " (34, 'B', 20260305, 20260402, 8), (56, NULL, NULL, NULL, NULL)");
    openFromMenu("Mis pagos pendientes");
    EXPECT_THAT(titles(), SizeIs(4));
    EXPECT_TRUE(sees("45.3 €") && sees("Vencimiento. 04-04-2026"));
    EXPECT_FALSE(sees("Vencimiento. ")) << "a receipt without a due date tells none";
    screenshot("receipts-listed");

    // Up to the 5th leaves receipts 12 (4 March) and 34 (5 March). Receipt 120 is of the 6th, and
    // 56 has no date, so both drop out.
    pickDay("Hasta", "5");
    EXPECT_THAT(titles(), ElementsAre("FACTURA  F  12", "FACTURA  B  34"));
    // The letter in the search does not keep number 12 from being found. The filters add up: 12 is
    // dated the 4th, so a lower bound of the 5th then leaves nothing until all are removed at
    // once.
    search("a12");
    EXPECT_THAT(titles(), ElementsAre("FACTURA  F  12"));
    pickDay("Desde", "5");
    EXPECT_THAT(titles(), IsEmpty());
    screenshot("receipts-none");
    tap("QUITAR FILTRO");
    expectGone("QUITAR FILTRO");
    EXPECT_THAT(titles(), SizeIs(4));
}

TEST_F(AfterSalesTest, TheHistoryIsNarrowedByKindNumberAndArticle)
{
    openFromMenu("Mis documentos");
    screenshot("history");
    // The rows arrive while the screen is already open, so the empty search is what brings them
    // in.
    giveDocuments();
    search("");
    EXPECT_THAT(titles(), ElementsAre("FACTURA 15", "PEDIDO FA15", "ALBARAN B27"));
    EXPECT_TRUE(sees("Entrega 04-03-2026 ") && sees("Vencimiento 04-04-2026"));

    // Matches an article code in the lines whatever its case; only B27 holds CAF001.
    search("caf001");
    EXPECT_THAT(titles(), ElementsAre("ALBARAN B27"));
    // Choosing a kind drops the article search, as invoice 15 holds VIN001. The kind then outlives
    // the next search: 27 is a delivery note, so nothing is left.
    tap("Buscar");
    tap("Facturas");
    EXPECT_THAT(titles(), ElementsAre("FACTURA 15"));
    search("27");
    EXPECT_THAT(titles(), IsEmpty());
}

TEST_F(AfterSalesTest, ADocumentIsAskedForViewedAndRepeated)
{
    giveDocuments();
    // Gives the cart a line that repeating the document must clear.
    InsertemLinia(myapp(), {.num_producto = sample::kCoffee.code});
    openFromMenu("Mis documentos");
    tap("PEDIDO FA15");
    screenshot("history-menu");
    tap("Solicitar copia");
    answer("Valdoria Fogones", "Petición del documento FA15 enviada correctamente");
    // The request is a one-line file: customer, number, series and kind. Its name carries the day
    // and six more digits.
    const QString request = backOffice.uploads("actions").value(0);
    EXPECT_THAT(request.toStdString(), testing::MatchesRegex("reqdoc_20260305[0-9]{6}\\.dll"));
    EXPECT_EQ(backOffice.readUpload("actions", request), "1001;15;FA;P\n");

    expectScreen(routes::docshistory);
    tap("PEDIDO FA15");
    tap("Ver documento");
    expectText("Documento 15");
    // 33.00 is the total of the order; the invoice with the same number and series comes to 11.
    expectText("33.00 €");
    tap("Volver");
    expectScreen(routes::menu);

    openFromMenu("Mis documentos");
    tap("PEDIDO FA15");
    tap("Repetir documento");
    answer(
        "Atención",
        "Repetir el documento borrará los artículos que se encuentran actualmente en su carrito. "
        "Desea continuar?",
        "Si");
    // The order's first line, RETIRADO, is not in the catalogue and is left out with this notice.
    // The second, three of ACE001, is all the cart holds afterwards, so the coffee is gone.
    answer("Atención", "Uno o más productos del documento ya no se encuentran en el catálogo.",
           "De acuerdo");
    expectText("REALIZAR PEDIDO");
    ASSERT_THAT(myapp().dbLineas, SizeIs(1)) << "the invoice of the same number adds nothing";
    EXPECT_EQ(myapp().dbLineas[0].num_producto, sample::kOil.code);
    EXPECT_EQ(myapp().dbLineas[0].Cantidad, 3);
}

TEST_F(AfterSalesTest, ACommercialDocumentOpensInTheSystemsViewerOrElseInTheApp)
{
    tap("Documentos comerciales");
    expectScreen(routes::docscomerciales);
    screenshot("documents");
    const QString first = texts().value(1);
    tap(first);
    waitUntil([&] { return !device.system.openedFiles.isEmpty(); });
    EXPECT_TRUE(readFile(device.system.openedFiles[0]).value_or("").startsWith("%PDF"));
    // The device may sleep again once the download is over.
    EXPECT_FALSE(device.system.awake);

    device.system.canOpenFiles = false;
    tap(first);
    expectScreen(routes::documentosweb);
    // The viewer is dark until it has drawn the page, which fills much of its right half on every
    // device, whatever lies where.
    const auto lightShare = [&] {
        // Samples 28 points: four columns from 60 to 90% of the width by seven rows from 30 to 90%
        // of the height. Below 0.1 means at most two light points, above 0.3 at least nine.
        const QImage shot = stage().window().grabWindow();
        int light = 0;
        int samples = 0;
        for (int x = 6; x <= 9; ++x) {
            for (int y = 3; y <= 9; ++y, ++samples) {
                light +=
                    shot.pixelColor(shot.width() * x / 10, shot.height() * y / 10).lightness() >
                    200;
            }
        }
        return double(light) / samples;
    };
    // The dark viewer has to be seen first, or a light screen left from before could pass for the
    // drawn page.
    waitUntil([&] { return lightShare() < 0.1; }, "the viewer");
    waitUntil([&] { return lightShare() > 0.3; }, "the document");
    screenshot("document-viewer");
    EXPECT_FALSE(stage().alerts().isOpen()) << "nothing covers the document that is shown";
    tap("Volver");
    expectScreen(routes::docscomerciales);

    // Only a document that the app cannot show either calls for a viewer.
    myapp().ui.gotoScreen(routes::documentosweb, {},
                          {.filename = "gone.pdf", .title = "Documento perdido"});
    answer("Documentos comerciales", "No hay ningún visor de archivos PDF instalado, se recomienda "
                                     "instalar uno para visualizar los archivos correctamente.");
    screenshot("document-viewer-failed");
}

TEST_F(AfterSalesTest, ADocumentThatCannotBeFetchedOrStoredIsReportedAndHarmsNothing)
{
    // Read before offerDocument empties the table. It names a file the back office does serve, so
    // a failure with it has another cause.
    const QString served =
        myapp().dbConn.value("SELECT FICHERO FROM DOCUMENTOSCOMERCIALES").toText();
    // A name that climbs out of its folder, a file that is not served, and a row without a file.
    // All three end in the same message.
    const std::pair<QString, QString> cases[] = {
        {"../lastuser.txt", served}, {"falta.pdf", "falta.pdf"}, {"vacio.pdf", ""}};
    for (const auto& [name, file] : cases) {
        offerDocument(name, file);
        answer("Descarga", "No se puede descargar el fichero. " + name);
        tap("Volver");
    }
    // The first case names this file, which must still hold the signed-in customer.
    EXPECT_EQ(readFile(myapp().dataPath("lastuser.txt")), "1001");

    backOffice.stop();
    offerDocument("tarifa.pdf", served);
    answer("Descarga", "No se puede conectar con Valdoria Fogones.");
    EXPECT_THAT(device.system.openedFiles, IsEmpty());
}

TEST_F(AfterSalesTest, LeavingDuringADownloadLetsTheDeviceSleepAndShowsNothing)
{
    // Listens but never replies, so the download stays pending for as long as the test needs. The
    // system picks a free port.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    myapp().settings.URL = u"http://127.0.0.1:%1/"_s.arg(silent.serverPort());
    offerDocument("tarifa.pdf", "tarifa.pdf");
    expectText("Descargando fichero...");
    screenshot("document-download");
    EXPECT_TRUE(device.system.awake);

    tap("Volver");
    expectScreen(routes::menu);
    // Closing the server breaks the connection after the user has left; the extra second gives a
    // late error the time to show up.
    silent.close();
    advance(1s);
    EXPECT_FALSE(device.system.awake || stage().alerts().isOpen());
}

TEST_F(AfterSalesTest, ALinkDocumentTakesItsExtensionFromItsLinkFileOrElseItsRemoteFile)
{
    // With no link file stored yet, the extension comes from the remote file, p.docx.
    const CommercialDocument link{.NOMBRE = "Promoción 5% (A).link", .FICHERO = "p.docx"};
    EXPECT_EQ(namesOf(myapp(), link).title, "Promoción 5% (A).docx");

    // The extension now comes from the second line of the link file, .pdf, not from the first,
    // .txt. In the file name ó becomes %F3, its single Latin-1 byte, where UTF-8 would give
    // %C3%B3.
    ASSERT_TRUE(writeFile(myapp().dataPath(link.NOMBRE), "uno.txt\r\nC:\\Promo (A).pdf\r\n"));
    EXPECT_EQ(namesOf(myapp(), link).filename, "Promoci%F3n%205%25%20%28A%29.pdf");
}

} // namespace
} // namespace vendora
