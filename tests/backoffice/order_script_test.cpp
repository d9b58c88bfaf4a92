/*
 * Checks the SQL script written for an order and the way back from it. The text from orderScript
 * is compared byte for byte with a hand-built expectation, and readSentHeader must then recover
 * the delivery data from such a script. The sample customer, header and cart line are shared by
 * the tests, so a changed sample value also changes the expected text. Each test fills the state
 * of a fresh TestApp first and then asks for the script at the device's own time.
 */
#include "backoffice/uploads/order_script.h"
#include "support/printers.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace vendora {
namespace {

// Columns and values pair up by position only, so a column added, dropped or moved here needs the
// same change in headerValues. The two spaces before VALUES are part of the compared bytes.
const QByteArray kHeaderOpening =
    "INSERT INTO CAPVENTA(num_pedido,fecha,fecha_envio,codic_client,nif,nom_client,nom_comercial,"
    "domicili,ciutat,cp,provincia,pais,telefon,Pers_contacto,nom_entrega,dom_entrega,pob_entrega,"
    "pro_entrega,cp_entrega,pais_entrega,pers_contacto_entrega,tel_entrega,grup_iva,cod_tarifa,"
    "forma_pago,termino_pago,Divisa,importe_ecoterm,total,total_iva,total_descPP,total_descCIAL,"
    "Importe_total,Importe_Impost1,Importe_Impost2,TPC_ecoterm,TPC_descPP,TPC_descCIAL,"
    "codic_venedor,observacions,hora,Import,Serie,SerieiNumero,clave_visita,facturat,campolibre9,"
    "codigo_entrega)  VALUES(";

// Opens the statement of one cart line. Each line gets an INSERT of its own, so the first test
// expects this text twice.
const QByteArray kLineOpening =
    "INSERT INTO LINVENTA(Serie_pedido,num_pedido,Lin_pedido,Serie_albaran,num_albaran,"
    "Lin_albaran,Serie_factura,num_factura,Lin_factura,num_producto,Descripcion,Cantidad,"
    "Cantidad_Pendiente,Cantidad_Albaranada,Cantidad_Facturada,Precio_unitario,precioud,"
    "Tpc_DtoCliProd,TPC_DtoPP,Tpc_impost1,Tpc_impost2,Importe,Importe_impost1,Importe_impost2,"
    "Importe_DtoPP,Importe_DtoCliPro,Fecha_pedido,codigo_tarifa,Grup_Iva,codic_venedor,Familia,"
    "subFamilia,codic_client,Lote,FechaLote,SerieiNumero,Codigo_almacen,Observacions,unidadmedida,"
    "VARIANTE1,VARIANTE2,VARIANTE3,dvariante1,dvariante2,TPC_DtoCom,Importe_DtoCom,CampoLibre1,"
    "CampoLibre2,CampoLibre3,CampoLibre4,CampoLibre5,CampoLibre6,CampoLibre7,CampoLibre8,"
    "CampoLibre9)  VALUES(";

// The apostrophe in L'Olivo must come out doubled, as 'L''Olivo', while the comma in the other
// name stays as it is inside its quotes.
Customer customer()
{
    return {.nom_client = u"Olivo, S.L."_s,
            .nom_comercial = u"L'Olivo"_s,
            .nif = u"B1"_s,
            .codic_tarifa = u"T2"_s,
            .codic_ivaneg = u"NAC"_s,
            .codi_formapago = u"REC"_s,
            .codi_termpaga = u"30D"_s,
            .CODI_REPRE = u"R7"_s};
}

// The address mixes both kinds of line break, and each becomes one space: 'Mayor 1 bajo A'. The
// amounts are texts and go out unquoted with their zeros kept, as in 100.10. The %1 in the remarks
// must survive, which it would not if a later QString::arg call ran over the finished text.
cabeceraPedido header()
{
    return {.TPC_descCIAL = 3.5,
            .TPC_descPP = 2,
            .total_descPP = u"2.00"_s,
            .total_descCIAL = u"3.10"_s,
            .total = u"100.10"_s,
            .Importe_Impost1 = u"10.00"_s,
            .Importe_Impost2 = u"0.52"_s,
            .total_iva = u"10.52"_s,
            .Importe_total = u"110.62"_s,
            .domicili = u"Mayor 1\r\nbajo\nA"_s,
            .ciutat = u"Reus"_s,
            .cp = u"43201"_s,
            .provincia = u"Tarragona"_s,
            .telefon = u"977"_s,
            .nom_entrega = u"Cocina"_s,
            .dom_entrega = u"Nueva 2"_s,
            .pob_entrega = u"Valls"_s,
            .cp_entrega = u"43800"_s,
            .pro_entrega = u"Alt Camp"_s,
            .tel_entrega = u"600"_s,
            .codigo_entrega = 4,
            .fecha_envio = u"20260309"_s,
            .observacions = u"Más %1 tarde"_s,
            .clave_visita = u"PAGO AL CONTADO"_s,
            .facturat = true};
}

// Several numbers are picked for how they print: 0.1 + 0.2 must come out as 0.3 and not with the
// tail of its binary sum, 1e-5 as 0.00001 without an exponent, and 10.0 / 3 with a limited run of
// decimals.
liniaCarrito fullLine()
{
    return {.num_producto = u"A1"_s,
            .Descripcion = u"Oli d'oliva"_s,
            .Familia = u"F"_s,
            .subfamilia = u"SF"_s,
            .unidadmedida = u"CAJ"_s,
            .VARIANTE1 = u"S"_s,
            .VARIANTE2 = u"BL"_s,
            .dVARIANTE1 = u"Pequeña"_s,
            .dVARIANTE2 = u"Blanco"_s,
            .Cantidad = 1.5,
            .observacions = u"sin hueso"_s,
            .CampoLibre9 = u"VALE"_s,
            .codigo_tarifa = u"T2"_s,
            .Precio_unitario = u"12.50"_s,
            .precioud = u"1.25"_s,
            .Tpc_DtoCliProd = 5,
            .TPC_DtoCom = 3.5,
            .TPC_DtoPP = 2,
            .Grup_Iva = u"RED"_s,
            .Tpc_impost1 = 10,
            .Tpc_impost2 = 1.4,
            .Importe = 10.0 / 3,
            .Importe_DtoCliPro = 0.9375,
            .Importe_DtoPP = 1e-5,
            .importe_dtocom = 0.6,
            .Importe_impost1 = 0.1 + 0.2,
            .Importe_impost2 = 0.04};
}

TEST(OrderScriptTest, EveryValueGoesOutInItsPlaceAndForm)
{
    TestApp app;
    MyApp& myapp = app.myapp();
    myapp.usuario = u"1001"_s;
    myapp.dbCliente = customer();
    myapp.dbCabecera = header();
    myapp.dbLineas = {fullLine(),
                      {.num_producto = u"none"_s, .Cantidad = 0},
                      {.num_producto = u"A2"_s, .Cantidad = 2, .Precio_unitario = u"1); --"_s}};

    // The order number is -1. The date 20260305 and the time 09:07:00 come from the test clock,
    // and 20260309 is the header's own fecha_envio.
    const QByteArray headerValues =
        "-1,'20260305','20260309','1001','B1','Olivo, S.L.','L''Olivo','Mayor 1 bajo A','Reus',"
        "'43201','Tarragona','','977','','Cocina','Nueva 2','Valls','Alt Camp','43800','','',"
        "'600','NAC','T2','REC','30D','',0,100.10,10.52,2.00,3.10,110.62,10.00,0.52,0,2,3.5,'R7',"
        "'Más %1 tarde','20260305 09:07:00',0,'VEND','','PAGO AL CONTADO',1,'1.0.64',4)\r\n";
    // The quantity 1.5 stands twice, as ordered and as still pending, followed by 0 delivered and
    // 0 invoiced. Fecha_pedido takes the header's fecha_envio, 20260309, and not the day of the
    // clock.
    const QByteArray fullValues =
        "'VEND',-1,1,'',0,0,'',0,0,'A1','Oli d''oliva',1.5,1.5,0,0,12.50,1.25,5,2,10,1.4,"
        "3.3333333333333,0.3,0.04,0.00001,0.9375,'20260309','T2','RED','R7','F','SF','1001','','',"
        "'','','sin hueso','CAJ','S','BL','','Pequeña','Blanco',3.5,0.6,'','','','','','','','',"
        "'VALE')\r\n";
    // Fields left unset go out as '' for text and 0 for numbers, so the count of values stays the
    // same. R7, 1001 and the date are still filled, since they come from the customer, the user
    // and the header and not from the line.
    const QByteArray bareValues =
        "'VEND',-1,2,'',0,0,'',0,0,'A2','',2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,'20260309','','','R7','',"
        "'','1001','','','','','','','','','','','',0,0,'','','','','','','','','')\r\n";
    EXPECT_EQ(orderScript(myapp, app.device.time.now()).content(), kHeaderOpening + headerValues +
                                                                       kLineOpening + fullValues +
                                                                       kLineOpening + bareValues);
}

/// What a held order shows of its header.
cabeceraPedido sentPart(const cabeceraPedido& header)
{
    // Totals, discounts and facturat stay at their defaults, so only the delivery data, the
    // remarks and clave_visita are expected back from a script.
    return {.domicili = header.domicili,
            .ciutat = header.ciutat,
            .cp = header.cp,
            .provincia = header.provincia,
            .telefon = header.telefon,
            .nom_entrega = header.nom_entrega,
            .dom_entrega = header.dom_entrega,
            .pob_entrega = header.pob_entrega,
            .cp_entrega = header.cp_entrega,
            .pro_entrega = header.pro_entrega,
            .tel_entrega = header.tel_entrega,
            .codigo_entrega = header.codigo_entrega,
            .fecha_envio = header.fecha_envio,
            .observacions = header.observacions,
            .clave_visita = header.clave_visita};
}

TEST(OrderScriptTest, ASentHeaderReadsBackAsItWent)
{
    TestApp app;
    MyApp& myapp = app.myapp();
    myapp.dbCliente = customer();
    // The sample address cannot read back equal, because its line breaks go out as spaces; a
    // one-line address replaces it below.
    myapp.dbCabecera = header();
    // Texts that look like the script's own quotes, commas and brackets.
    myapp.dbCabecera.domicili = u"Mayor 1"_s;
    // Once its apostrophe is doubled, this value still holds a quote, a comma and a closing
    // bracket. A reader that split at commas or stopped at the first quote would end it too early.
    myapp.dbCabecera.dom_entrega = u"Pl. d'Espanya, 3','x')"_s;
    // Two apostrophes become four, and with the enclosing pair six quotes in a row, which must not
    // be taken for an empty text.
    myapp.dbCabecera.observacions = u"''"_s;
    myapp.dbLineas = {fullLine()};
    const QByteArray script = orderScript(myapp, app.device.time.now()).content();

    cabeceraPedido read;
    ASSERT_TRUE(readSentHeader(script, read));
    EXPECT_EQ(read, sentPart(myapp.dbCabecera));

    // The four scripts are an empty one, one without its first letter, one cut off in the middle
    // of the values, and one with a value too many after the 4 of codigo_entrega.
    for (const QByteArray& broken :
         {QByteArray(), script.mid(1), script.left(script.indexOf("'Cocina'")) + "\r\n",
          QByteArray(script).replace(",4)\r\n", ",4,5)\r\n")}) {
        // Starts out filled, so that a reader which stored some fields before it noticed the
        // damage would show up in the comparison below.
        cabeceraPedido untouched = header();
        EXPECT_FALSE(readSentHeader(broken, untouched)) << broken.left(80).toStdString();
        EXPECT_EQ(untouched, header());
    }
}

/// The remarks of an order that names card attempts in doubt read back as the customer wrote them.
TEST(OrderScriptTest, RemarksThatNameAttemptsInDoubtReadBackAsTheCustomerWroteThem)
{
    TestApp app;
    MyApp& myapp = app.myapp();
    // The second amount lacks decimals and is still named as 9.00 in the remarks.
    const std::vector<CardAttempt> attempts{{.reference = u"2026_1001"_s, .amount = u"88.00"_s},
                                            {.reference = u"2026_090704_1001"_s, .amount = u"9"_s}};
    const QString named =
        u"[Pago con tarjeta sin confirmar, puede haberse cobrado: ref. 2026_1001, "
        "88.00 €; ref. 2026_090704_1001, 9.00 €]"_s;
    // The remark [x] ends in a bracket of its own, so reading back may strip only the note about
    // the attempts and not just any bracketed ending.
    for (const QString& remarks : {QString(), u"Llamar antes"_s, u"[x]"_s}) {
        SCOPED_TRACE(remarks.toStdString());
        myapp.dbCabecera = header();
        myapp.dbCabecera.observacions = remarksNaming(remarks, attempts);
        EXPECT_EQ(myapp.dbCabecera.observacions,
                  remarks.isEmpty() ? named : remarks + u' ' + named);
        // Without attempts nothing is appended, not even a space.
        EXPECT_EQ(remarksNaming(remarks, {}), remarks);
        cabeceraPedido read;
        ASSERT_TRUE(readSentHeader(orderScript(myapp, app.device.time.now()).content(), read));
        EXPECT_EQ(read.observacions, remarks);
    }
}

} // namespace
} // namespace vendora
