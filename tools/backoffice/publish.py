"""Writes the FTP tree, the web tree and the controller's answers."""

import hashlib
import io
import json
import shutil
import subprocess
import time
import zipfile
from concurrent.futures import ProcessPoolExecutor

import artwork
import barcodes
import catalogue
import media
import settings
import storefront
from catalogue import ARTICLES
from customer_tables import customer_answers
from customers import CUSTOMERS
from sync_database import sync_database


def write_files(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (folder / name).write_bytes(content.encode() if isinstance(content, str) else content)


def zipped(files):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, content in files.items():
            entry = zipfile.ZipInfo(name, time.gmtime(settings.STAMP)[:6])
            archive.writestr(entry, content, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def encrypted(content):
    command = ["openssl", "enc", "-aes-256-cbc", "-pbkdf2", "-k", settings.ARCHIVE_PASSPHRASE]
    return subprocess.run(command, input=content, stdout=subprocess.PIPE, check=True).stdout


def sync_files(customer):
    return {
        "VENDORA2.zip": encrypted(zipped({"tramalux.sqlite": sync_database(customer)})),
        "fileinfo.dll": f"{settings.STAMP}\n" * 5,
    }


def user_file(customer):
    if customer.hashed:
        digest = hashlib.sha256(customer.password.encode()).hexdigest()
        return {f"{customer.code}.kv": f"{customer.code}\n{digest}"}
    return {f"{customer.code}.dll": customer.password}


def image_archives(pool):
    def archive(draw, subjects, names):
        pictures = pool.map(draw, subjects)
        return encrypted(zipped({f"{n}.jpg": media.jpeg(p) for n, p in zip(names, pictures)}))

    def names(features):
        return map(storefront.feature_name, range(1, len(features) + 1))

    highlights, tiles, categories = storefront.HIGHLIGHTS, storefront.TILES, catalogue.CATEGORIES
    return {
        "highlights.zip": archive(artwork.highlight, highlights, names(highlights)),
        "destacados.zip": archive(artwork.tile, tiles, names(tiles)),
        "categorias.zip": archive(artwork.category_tile, categories, (c.code for c in categories)),
    }


def safe_code(article):
    """The name of the article's folder; of the characters the app escapes, only "/" occurs here."""
    return article.code.replace("/", "@2@")


def article_media(article):
    picture = artwork.product_picture(article)
    name = safe_code(article)
    files = {f"{name}.jpg": media.jpeg(picture)}
    if article.code in catalogue.SHOWCASED:
        facts = catalogue.long_description(article).split("<br>")
        files |= {
            f"{name}_2.jpg": media.jpeg(artwork.close_up(picture, 1.7)),
            f"{name}_3.jpg": media.jpeg(artwork.group_picture(article)),
            "Presentacion.mov": media.movie(artwork.zoom_frames(picture)),
            "Ficha.pdf": media.pdf(artwork.page(article.description, facts, picture)),
        }
    manifest = "".join(f"{file};{settings.STAMP}\n" for file in files)
    return files | {"thumb.jpg": media.jpeg(artwork.thumbnail(picture)), "content.txt": manifest}


def publish_ftp(root, pool):
    write_files(root, sync_files(None) | image_archives(pool))
    for customer in CUSTOMERS:
        write_files(root / "users" / customer.code, sync_files(customer) | user_file(customer))
    for inbox in ("docs", "actions"):
        (root / inbox).mkdir()


def publish_web(root, pool):
    pictured = [article for article in ARTICLES.values() if article.has_picture]
    for article, files in zip(pictured, pool.map(article_media, pictured, chunksize=8)):
        write_files(root / "TramaluxIMG" / safe_code(article), files)
    for file, title, lines in storefront.DOCUMENTS:
        write_files(root / "DocumentosComerciales", {file: media.pdf(artwork.page(title, lines))})
    for customer in CUSTOMERS:
        if customer.late_statements:
            script = "".join(line + "\r\n" for line in customer.late_statements)
            write_files(root / "users" / customer.code, {"BrelvantaPC.dll": script})


def barcode_labels():
    oil = ARTICLES["ACE001"]
    labels = {
        "aceite.jpg": barcodes.label(catalogue.barcode(oil), oil.description),
        "aceite-caja.jpg": barcodes.label(catalogue.barcode(oil, 1), f"Caja: {oil.description}"),
    }
    return {name: media.jpeg(label) for name, label in labels.items()}


def controller_answers():
    answers = {f"4;{code}": f"STOCK#{article.stock},00" for code, article in ARTICLES.items()}
    answers |= {f"{code};": "Inicie sesión#para ver sus datos." for code in storefront.QUERIES}
    for customer in CUSTOMERS:
        answers |= customer_answers(customer)
    return json.dumps(answers, ensure_ascii=False, indent=0)


def publish(folder):
    for tree in ("ftp", "web"):
        shutil.rmtree(folder / tree, ignore_errors=True)
    with ProcessPoolExecutor() as pool:
        publish_ftp(folder / "ftp" / settings.FTP_FOLDER, pool)
        publish_web(folder / "web", pool)
    write_files(folder / "barcodes", barcode_labels())
    write_files(folder, {"answers.json": controller_answers()})
