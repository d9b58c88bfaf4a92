"""Builds a sync database in the app's own layout, for one customer or for anonymous visitors."""

import sqlite3
from contextlib import closing, suppress
from pathlib import Path

import catalogue
import settings
import storefront
from catalogue import ARTICLES
from customer_tables import customer_rows

SQL_FOLDER = Path(__file__).resolve().parents[2] / "src/core/database/sql"
UNITS = {"UD": "Unidad", "KG": "Kilo", "CAJ": "Caja"}

# The app never copies these tables, so their rows travel as statements of up to 100 characters.
ALTERTABLES = [
    "DELETE FROM VALORES",
    "INSERT INTO VALORES (TIPO,CODIGO,DESCRIPCION) VALUES ('VALE','BIENVENIDA','10')",
    "DELETE FROM parametres",
    "INSERT INTO parametres (decimalscantitats,decimalspreus,decimalsdescomptes) VALUES (0,2,0)",
    "DELETE FROM tarifes",
    "INSERT INTO tarifes (codic_tarifa,preu_iva) VALUES ('T1',0),('T2',0)",
]


def create_layout(database):
    for file in sorted((SQL_FOLDER / "schema").glob("*.sql")):
        database.executescript(file.read_text("utf-8"))
    for statement in (SQL_FOLDER / "migrations.sql").read_text("utf-8").split(";\n"):
        with suppress(sqlite3.OperationalError):  # As in the app: some have nothing left to do.
            database.execute(statement)
    database.execute("CREATE TABLE ALTERTABLES (SQL nvarchar(100))")


# Each generator below yields rows as (table, {column: value}).


def article_rows(article):
    category = article.category
    has_variants = article.code in catalogue.WITH_VARIANTS
    yield "articles", dict(
        codic_article=article.code, desc_article=article.description,
        desc_ampliada=catalogue.long_description(article), barcode=catalogue.barcode(article),
        tarifa1=article.price, codic_ivapro=f"IVA{article.vat}", existencias=article.stock,
        stock_min=10, stock_max=600, cant_defecto=article.step, solomultiplo=article.step > 1,
        familia=category.parent, SubFamilia=category.code, tag=article.tag,
        idcategoria=f";{category.parent};{category.code};", marca=catalogue.BRANDS[article.brand],
        cod_proveidor=catalogue.supplier(article), unidadmedida=article.unit,
        unidadmedidaventa=article.sale_unit, variante1="TALLA" if has_variants else "",
        variante2="COLOR" if has_variants else "",
        textoVenta="Selección gourmet" if article.tag == "gourmet" else "",
    )
    yield "BARCODES", dict(
        BARCODE=catalogue.barcode(article, 1), CODIC_ARTICLE=article.code,
        UNIDADMEDIDA=article.sale_unit,
    )
    for unit, quantity in ((article.unit, 1), ("CAJ", article.box)):
        if quantity:
            yield "unidadmedida_producto", dict(
                codic_article=article.code, unidadmedida=unit, cantidad=quantity,
                descripcion=UNITS[unit], unidadmedidabase=article.unit,
            )


def catalogue_rows():
    for article in ARTICLES.values():
        yield from article_rows(article)
    for order, category in enumerate(catalogue.CATEGORIES, 1):
        yield "Categorias", dict(
            codigo=category.code, descripcion=category.name, titulo=category.name[:20],
            proviene=category.parent, principal=0, Orden=order,
        )
    for name, code in catalogue.BRANDS.items():
        yield "MARCAS", dict(codic=code, descripcio=name)
    for code, name in UNITS.items():
        yield "UNIDADMEDIDA", dict(codigo=code, descripcion=name)
    for vat in sorted({article.vat for article in ARTICLES.values()}):
        yield "grupiva", dict(codic_ivaneg="NAC", codic_ivapro=f"IVA{vat}", impost1=vat, impost2=0)


def variant_rows():
    for axis, group, values in ((1, "TALLA", catalogue.SIZES), (2, "COLOR", catalogue.COLOURS)):
        yield "GRUPO_VARIANTES", dict(CODIGO=group, DESCRIPCION=group.title(), TIPO=axis)
        for order, (code, name) in enumerate(values.items(), 1):
            yield "VARIANTES", dict(
                CODIGO=code, DESCRIPCION=name, GRUPO_VARIANTE=group, TIPO=axis, ORDEN=order
            )
    for code in catalogue.WITH_VARIANTS:
        for size in catalogue.SIZES:
            for colour in catalogue.COLOURS:
                yield "VARIANTES_PRODUCTO", dict(
                    CODIGO=code, VARIANTE1=size, VARIANTE2=colour,
                    Codigo_GrupoVariante1="TALLA", Codigo_GrupoVariante2="COLOR",
                )


def discount_row(percentage, client="@", minimum=0, **scope):
    return "DescxClixPro", dict(
        codic_client=client, descuento=percentage, CANT_MINIMA=minimum, **scope
    )


def price_rows(tariff):
    for article in ARTICLES.values():
        tiers = catalogue.TIERS if article.code in catalogue.TIERED else ()
        for minimum, percentage in ((0, 0), *tiers):
            yield "tarixprodu", dict(
                codic_tarifa=tariff, codic_article=article.code, unidadmedida=article.unit,
                preu=round(catalogue.price(article, tariff) * (1 - percentage / 100), 2),
                cant_minima=minimum, preufixe=0, dto=0,
            )
        # The app only shows a tariff's tiers; it is a quantity discount that charges them.
        for minimum, percentage in tiers:
            yield discount_row(percentage, minimum=minimum, codic_article=article.code)
    for code, percentage in catalogue.DISCOUNTS.items():
        yield discount_row(percentage, codic_article=code)
    # Sent to everybody: without a group or family row the app would ignore the minimums above.
    yield discount_row(5, client="HOTELES", grupo_descuento=1, codic_familia="08")


def promotion_rows():
    for number, (code, bought, given) in enumerate(catalogue.PROMOTIONS, 1):
        badge = f"{bought}+{given}"
        yield "CAPPROMOCIONES", dict(
            CODIGO=number, DESCRIPCION=badge, FECHA_INICIO=20200101, FECHA_FINAL=20991231,
            BLOQUEADA=0,
        )
        for kind, quantity in (("O", bought), ("R", given)):
            yield "LINPROMOCIONES", dict(
                CODIGO=number, CODIGO_LINEA=number, TIPO_LINEA=kind, CODIC_ARTICLE=code,
                CANTIDAD=quantity, MULTIPLO=1, descripcio=badge,
                desc_ampliada=f"Por cada {bought}, {given} de regalo",
            )


def storefront_rows():
    for position, highlight in enumerate(storefront.HIGHLIGHTS, 1):
        yield "HIGHLIGHTS", dict(
            NOM=storefront.feature_name(position), TIPO=highlight.kind, CODIGO=highlight.target
        )
    for position, tile in enumerate(storefront.TILES, 1):
        yield "DESTACADOS", dict(
            NOM=storefront.feature_name(position), TIPO=tile.kind, CODIGO=tile.target,
            DESCRIPCION=tile.title, ORDEN=position,
        )
    for number, (file, title, _) in enumerate(storefront.DOCUMENTS, 1):
        yield "DOCUMENTOSCOMERCIALES", dict(
            CODIGO=number, NOMBRE=f"{title}.pdf", DESCRIPCION=title, FICHERO=file
        )
    for number, (code, name) in enumerate(storefront.QUERIES.items(), 1):
        yield "QUERY", dict(ID=number, CODE=code, NAME=name, TYPE_QUERY="Vendora", LANDSCAPE=0)
        yield "QUERY_PARAMS", dict(IDQUERY=number, NUMPARAM=1, FIELD="Cliente", TYPE="CLI")


def settings_rows():
    site = "https://www.example.com/"
    # An empty TPV_Url stands for the app's urlTPVDefecto, which names the port being served.
    yield "configuration", dict(
        id=1, ordenpro="Descripcion", TipoCatalogo="Imágenes", MostrarHistorico=1, VerMarcas=1,
        UsuariosSinStock=1, SeleccionarDireccion=1, ImportPedidos=50, ImportDtoPedidos=100,
        DtoPedidos=10, TPV_Url="", TPV_Comercio=settings.MERCHANT,
        TPV_Terminal=settings.MERCHANT_TERMINAL, TPV_Clave=settings.MERCHANT_KEY,
        UrlManual=site + "ayuda", UrlCatalogo=site + "catalogo", UrlFacebook=site + "facebook",
        UrlTwitter=site + "twitter", UrlYoutube=site + "youtube", UrlInstagram=site + "instagram",
        UrlLinkedin=site + "linkedin", EmailNewsletter="novedades@example.com",
    )
    for statement in ALTERTABLES:
        yield "ALTERTABLES", dict(SQL=statement)


def sync_database(customer):
    """The database file's bytes; `customer` is None for anonymous visitors."""
    tariff = customer.record["codic_tarifa"] if customer else "T1"
    rows = [
        *catalogue_rows(), *variant_rows(), *price_rows(tariff), *promotion_rows(),
        *storefront_rows(), *settings_rows(), *(customer_rows(customer) if customer else ()),
    ]
    with closing(sqlite3.connect(":memory:", isolation_level=None)) as database:
        create_layout(database)
        for table, row in rows:
            columns, markers = ",".join(row), ",".join("?" * len(row))
            database.execute(f"INSERT INTO {table} ({columns}) VALUES ({markers})", [*row.values()])
        return database.serialize()
