"""A customer's own rows of the sync database, and the controller's answers about that customer."""

from collections import Counter

import catalogue
from catalogue import ARTICLES

SERIES = "A"


def document_lines(customer, purchase):
    for number, (code, quantity) in enumerate(purchase.quantities.items(), 1):
        article = ARTICLES[code]
        base_price = catalogue.price(article, customer.record["codic_tarifa"])
        price = round(base_price * (article.box or 1), 2)
        amount = round(price * quantity, 2)
        yield dict(
            Lin_pedido=number, num_producto=code, Descripcion=article.description,
            Cantidad=quantity, unidadmedida=article.sale_unit, Precio_unitario=price,
            Tpc_DtoCliProd=0, Importe=amount, Tpc_impost1=article.vat, Tpc_impost2=0,
            Importe_impost1=round(amount * article.vat / 100, 2), Importe_impost2=0,
        )


def document_totals(customer, purchase):
    lines = list(document_lines(customer, purchase))
    base = round(sum(line["Importe"] for line in lines), 2)
    tax = round(sum(line["Importe_impost1"] for line in lines), 2)
    return dict(
        total=base, total_iva=tax, Importe_Impost1=tax, Importe_Impost2=0,
        Importe_total=round(base + tax, 2),
    )


def purchase_rows(customer, purchase):
    address = customer.addresses[0]
    totals = document_totals(customer, purchase)
    for hour, kind in enumerate(purchase.kinds, 9):
        yield "capdocs", dict(
            num_pedido=purchase.number, serie=SERIES, tipo=kind, fecha=purchase.date,
            hora=f"{purchase.date} {hour:02}:30:00", entrega=purchase.date, observacions="",
            fechavto=purchase.due if kind == "F" else None, nom_entrega=address.name,
            domicili=address.street, cp=address.postcode, ciutat=address.town,
            provincia=address.province, telefon=address.phone, **totals,
        )
        for line in document_lines(customer, purchase):
            yield "lindocs", dict(
                num_pedido=purchase.number, serie_pedido=SERIES, tipo=kind,
                Fecha_pedido=purchase.date, **line,
            )
    if purchase.pending:
        yield "CapCobros", dict(
            num_factura=purchase.number, serie=SERIES, efecto=1, tipodocumento="F",
            codic_client=customer.code, fecha=purchase.date, fechavto=purchase.due, liquidada=0,
            total=totals["Importe_total"], Importe_pendiente=totals["Importe_total"],
            forma_pago=customer.record["codi_formapago"], serie_cobro="R",
            num_cobro=purchase.number,
        )


def quantities_bought(customer):
    return sum((Counter(purchase.quantities) for purchase in customer.purchases), Counter())


def customer_rows(customer):
    fiscal = customer.addresses[0]
    yield "clients", dict(
        codic_client=customer.code, nom_comercial=customer.name, domicili=fiscal.street,
        cp=fiscal.postcode, ciutat=fiscal.town, provincia=fiscal.province, telefon=fiscal.phone,
        nom_entrega=fiscal.name, dom_entrega=fiscal.street, cp_ent=fiscal.postcode,
        pob_entrega=fiscal.town, pro_entrega=fiscal.province, tel_entrega=fiscal.phone,
        HORARI_ENTREGA="De 8:00 a 11:30", codic_ivaneg="NAC", codi_termpaga="30D",
        CODI_REPRE="007", CampoLibre1="Lucía Ferrer", CampoLibre2="600000700", descompte=0,
        dto_Cial=0, estado=0,
    ) | customer.record
    for number, address in enumerate(customer.addresses[1:] or [fiscal], 1):
        yield "DireccionEnvioClients", dict(
            id=number, codigo=number, codic_client=customer.code, nom_entrega=address.name,
            dom_entrega=address.street, cp_entrega=address.postcode, pob_entrega=address.town,
            pro_entrega=address.province, tel_entrega=address.phone,
        )
    for purchase in customer.purchases:
        yield from purchase_rows(customer, purchase)
    for code in quantities_bought(customer):
        yield "ESTADISTIQUES", dict(CODIC_CLIENT=customer.code, CODIC_ARTICLE=code)


def customer_answers(customer):
    """The reply to each of the side menu's queries, by query text."""
    pending = (purchase for purchase in customer.purchases if purchase.pending)
    balance = sum(document_totals(customer, purchase)["Importe_total"] for purchase in pending)
    return {
        f"SALDO;{customer.code}": f"Saldo pendiente:#{balance:.2f} €",
        f"CONSUMO;{customer.code}": "@@".join(
            f"Producto#{ARTICLES[code].description};Cantidad#{quantity}"
            for code, quantity in quantities_bought(customer).most_common(5)
        ),
    }
