"""What the home screen and the side menu offer: highlights, tiles, documents and queries."""

from typing import NamedTuple

from catalogue import ARTICLES, BRANDS, supplier


class Feature(NamedTuple):
    """A highlight or a tile."""

    kind: str  # F category, T tag, A article, P supplier, M brand, W web page, H usual products.
    target: str
    title: str
    articles: tuple  # Those in its picture, the foremost first.
    colour: str
    subtitle: str = ""


HIGHLIGHTS = [
    Feature("A", "ACE001", "Aceite de\nnueva cosecha", ("ACE001", "ENC001", "ACE002"), "#3f5a22",
            "Virgen extra, recién molturado"),
    Feature("T", "temporada", "Lo mejor de\nla temporada", ("FRU001",), "#b4501a",
            "De la huerta a su cocina"),
    Feature("F", "0801", "Una bodega\npara su carta", ("VIN001", "VIN004", "VIN005"), "#54203a",
            "Tintos, blancos y cavas"),
    Feature("P", supplier(ARTICLES["MAR001"]), "Recién llegado\nde la lonja",
            ("MAR001",), "#14527a", "Pescado y marisco en 24 horas"),
    Feature("M", BRANDS["Tueste Lento"], "El café que\nhace volver",
            ("CAF001", "CAF006", "CAF002"), "#4a3226", "Descubra Tueste Lento"),
    Feature("W", "https://www.example.com/recetas", "Ideas para\nsu menú",
            ("ARR002", "CON006", "ESP003"), "#504660", "Recetas de nuestros cocineros"),
]

TILES = [
    Feature("H", "", "Mis habituales", ("LAC001", "ACE001", "ARR001"), "#6f5f96"),
    Feature("F", "02", "Frutas y verduras", ("VER001",), "#5d9a3c"),
    Feature("F", "01", "Despensa", ("HAR005", "ACE005", "CON007"), "#d9962a"),
    Feature("F", "0301", "Carnes", ("CAR002",), "#c4483c"),
    Feature("F", "04", "Pescados y mariscos", ("MAR004",), "#2f86b8"),
    Feature("F", "08", "Bebidas", ("VIN001", "CER001", "REF002"), "#a03a5c"),
    Feature("T", "gourmet", "Selección gourmet", ("JAM002", "VIN002", "ACE002"), "#a8863a"),
    Feature("M", BRANDS["Prado Nuevo"], "Prado Nuevo", ("LAC002", "LAC006", "LAC009"), "#3a9a94"),
    Feature("P", supplier(ARTICLES["PAN003"]), "Horno Real", ("PAN003",), "#c47a34"),
    Feature("A", "ARR001", "Arroz: 6 + 1 gratis", ("ARR001",), "#3c74b4"),
    Feature("F", "0702", "Helados", ("HEL005", "HEL002", "HEL004"), "#d8688c"),
    Feature("W", "https://www.example.com/recetas", "Recetas", ("MEN001",), "#7c8a3a"),
]

# File name, title, and the lines of text of each commercial document.
DOCUMENTS = [
    ("condiciones-de-venta.pdf", "Condiciones de venta", [
        "Pedido mínimo: 50 € antes de impuestos.",
        "Los pedidos se entregan el siguiente día laborable.",
        "Las incidencias se atienden hasta 48 horas después de la entrega.",
    ]),
    ("seleccion-gourmet.pdf", "Surtido gourmet",
        [a.description for a in ARTICLES.values() if a.tag == "gourmet"]),
    ("productos-de-temporada.pdf", "Productos de temporada",
        [a.description for a in ARTICLES.values() if a.tag == "temporada"]),
]

# The side menu's on-line queries, by code; each takes the customer's code.
QUERIES = {"SALDO": "Mi saldo pendiente", "CONSUMO": "Mis productos más pedidos"}


def feature_name(position):
    """The key of a highlight or tile, and the base name of its picture."""
    return f"{position:02}"
