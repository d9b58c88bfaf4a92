"""The sample customers: their accounts, terms, addresses and past purchases."""

from typing import NamedTuple


class Address(NamedTuple):
    name: str
    street: str
    postcode: str
    town: str
    province: str
    phone: str


class Purchase(NamedTuple):
    """An order, which may have gone on to a delivery note and an invoice."""

    number: int  # Of all three documents, as each kind has a counter of its own.
    date: int
    quantities: dict  # In the sale unit, by article code.
    kinds: str = "PAF"
    due: int | None = None
    pending: bool = False


class Customer(NamedTuple):
    code: str
    password: str
    name: str
    note: str
    record: dict  # Further columns of the clients table.
    addresses: list  # The fiscal one first.
    purchases: list
    hashed: bool = False
    late_statements: tuple = ()  # For the SQL-lines sync file on the web server.


WEEKLY = {"ACE001": 6, "LAC001": 2, "VER001": 10, "VER004": 25, "CAR001": 8, "PAN001": 40}
BAR = {"VIN001": 12, "CER002": 3, "REF001": 2, "CAF001": 2, "ENC001": 6, "APE001": 10}
SEAFOOD = {"PES001": 6, "MAR001": 4, "MAR003": 10, "ARR002": 5, "VIN004": 12, "FRU003": 5}

CUSTOMERS = [
    Customer(
        code="1001",
        password="olivo2026",
        name="Restaurante El Olivo",
        note="plain account, list prices",
        record=dict(
            nom_client="El Olivo Restauración, S.L.",
            nif="B00000011",
            email="compras@elolivo.example",
            pers_contacto="Marta Beltrán",
            codic_tarifa="T1",
            codi_formapago="REC",
        ),
        addresses=[
            Address("El Olivo", "Calle Mayor, 12", "50001", "Zaragoza", "Zaragoza", "976000101"),
            Address("Terraza", "Paseo del Río, 3", "50018", "Zaragoza", "Zaragoza", "976000102"),
            Address("Obrador", "Camino de la Huerta, 8", "50180", "Utebo", "Zaragoza", "976000103"),
        ],
        purchases=[
            Purchase(2471, 20251104, WEEKLY, due=20251204),
            Purchase(2533, 20251202, BAR, due=20260102),
            Purchase(2590, 20251218, WEEKLY | {"JAM001": 1, "QUE002": 4}, due=20260118),
            Purchase(2601, 20260107, {"ACE001": 10}, due=20260407, pending=True),
            Purchase(2614, 20260108, BAR, due=20260408, pending=True),
            Purchase(2632, 20260109, WEEKLY, due=20260409, pending=True),
            Purchase(2650, 20260112, SEAFOOD, kinds="PA"),
            Purchase(2668, 20260114, {"ACE001": 4, "VIN001": 6}, kinds="P"),
        ],
    ),
    Customer(
        code="1002",
        password="marea2026",
        name="Hotel La Marea",
        note="hashed account, own tariff and discounts",
        hashed=True,
        record=dict(
            nom_client="Hostelería La Marea, S.A.",
            nif="A00000022",
            email="economato@lamarea.example",
            pers_contacto="Iñaki Otero",
            codic_tarifa="T2",
            codic_tarifa2="T1",
            codi_formapago="TRF",
            grupo_descuento="HOTELES",
            descompte=2,
        ),
        addresses=[
            Address("La Marea", "Paseo del Mar, 4", "43850", "Cambrils", "Tarragona", "977000201"),
            Address("Club", "Moll de l'Est, 2", "43850", "Cambrils", "Tarragona", "977000202"),
        ],
        purchases=[
            Purchase(2540, 20251203, SEAFOOD, due=20260103, pending=True),
            Purchase(2620, 20260108, WEEKLY | BAR, due=20260408, pending=True),
        ],
        late_statements=(
            "DELETE * FROM VALORES WHERE CODIGO='MAREA5'",
            "INSERT INTO VALORES (TIPO,CODIGO,DESCRIPCION) VALUES ('VALE','MAREA5','5')",
        ),
    ),
    Customer(
        code="1003",
        password="tasca2026",
        name="Bar La Tasca",
        note="blocked for overdue receipts",
        record=dict(
            nom_client="La Tasca del Puente, C.B.",
            nif="E00000033",
            email="hola@latasca.example",
            pers_contacto="Julián Prieto",
            codic_tarifa="T1",
            codi_formapago="CON",
            estado=2,
        ),
        addresses=[
            Address("La Tasca", "Plaza del Puente, 1", "22002", "Huesca", "Huesca", "974000301"),
        ],
        purchases=[
            Purchase(2402, 20251007, BAR, due=20251107, pending=True),
            Purchase(2480, 20251105, BAR, due=20251205, pending=True),
        ],
    ),
]
