"""The sample wholesaler's range: catalogue.txt, and the offers made on it."""

import zlib
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Category:
    code: str
    name: str
    parent: str  # Empty at the top level.


@dataclass(frozen=True)
class Article:
    code: str
    name: str
    size: str
    price: float  # Of one base unit on the list tariff, before VAT.
    vat: int
    brand: str
    category: Category
    unit: str
    box: int  # Base units in the box in which it is sold; 0 when sold singly.
    step: int
    stock: int
    tag: str
    glyph: str
    packaging: str
    colour: str
    has_picture: bool

    @property
    def description(self):
        return f"{self.name} {self.size}".strip()

    @property
    def sale_unit(self):
        return "CAJ" if self.box else self.unit


def read_catalogue():
    categories, articles = [], {}
    for line in Path(__file__).with_name("catalogue.txt").read_text("utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.lstrip("=-").split("|")]
        if line.startswith("="):
            top = Category(f"{sum(not c.parent for c in categories) + 1:02}", fields[0], "")
            categories.append(top)
        elif line.startswith("-"):
            title, prefix, vat, brand, packaging, unit = fields
            position = sum(c.parent == top.code for c in categories) + 1
            categories.append(Category(f"{top.code}{position:02}", title, top.code))
            count = 0
        else:
            name, glyph, sizes, *rest = fields
            options = dict(option.split("=") for option in " ".join(rest).split())
            for size, price in (entry.split("=") for entry in sizes.split(", ")):
                count += 1
                code = options.get("code", f"{prefix}{count:03}")
                articles[code] = Article(
                    code=code,
                    name=name,
                    size=size,
                    price=float(price),
                    vat=int(vat),
                    brand=brand,
                    category=categories[-1],
                    unit=unit,
                    box=int(options.get("box", 0)),
                    step=int(options.get("step", 1)),
                    stock=int(options.get("stock", 60 + zlib.crc32(code.encode()) % 340)),
                    tag=options.get("tag", ""),
                    glyph=glyph,
                    packaging=options.get("as", packaging),
                    colour=options.get("colour", ""),
                    has_picture="picture" not in options,
                )
    return categories, articles


CATEGORIES, ARTICLES = read_catalogue()
BRANDS = {
    name: f"M{number:02}"
    for number, name in enumerate(dict.fromkeys(a.brand for a in ARTICLES.values()), 1)
}

# Article, quantity to buy, units given.
PROMOTIONS = [
    ("ARR001", 6, 1),
    ("CER001", 12, 1),
    ("CER001", 24, 3),
    ("ACE002", 5, 1),
    ("CON001", 10, 2),
    ("HEL002", 3, 1),
    ("VIN004", 11, 1),
]

# The percentage that every customer gets, by article.
DISCOUNTS = {"CAF001": 10, "ACE004": 8, "ARR002": 15, "CAR002": 12, "FRU001": 20, "POS001": 10}

# The articles that get cheaper with the quantity, and each tier's least quantity and percentage.
TIERED = ("QUE001", "ACE003", "VER004", "PES001")
TIERS = ((10, 5), (25, 10))

# The articles with further pictures, a video and a data sheet.
SHOWCASED = ("ACE001", "JAM001", "VIN002")

# The articles sold by size and colour.
WITH_VARIANTS = ("TEX001", "TEX002")
SIZES = {"S": "S", "M": "M", "L": "L", "XL": "XL"}
COLOURS = {"BL": "Blanco", "NE": "Negro", "GR": "Granate"}


def supplier(article):
    return "P" + BRANDS[article.brand][1:]


def barcode(article, packaging_level=0):
    """An EAN-13 in the range kept for internal use; level 1 is that of the outer case."""
    digits = f"20{packaging_level}{zlib.crc32(article.code.encode()) % 10**9:09}"
    weighted = sum(int(digit) * (3 if i % 2 else 1) for i, digit in enumerate(digits))
    return digits + str(-weighted % 10)


def price(article, tariff):
    """Of one base unit: T1 is the list tariff, and T2 lies a tenth below it."""
    return round(article.price * {"T1": 1, "T2": 0.9}[tariff], 2)


def long_description(article):
    if article.unit == "KG":
        sale = "Precio por kilo; se sirve en 24 horas."
    elif article.box:
        sale = f"Se sirve en cajas de {article.box} unidades."
    elif article.step > 1:
        sale = f"Se sirve en múltiplos de {article.step} unidades."
    else:
        sale = "Se sirve por unidades."
    return f"Selección de {article.brand} para hostelería.<br>{sale}"
