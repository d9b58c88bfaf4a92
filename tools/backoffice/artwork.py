"""Composes the published pictures: products, highlights, tiles and document pages."""

from PIL import Image, ImageColor, ImageDraw

from catalogue import ARTICLES
from drawing import (
    BLACK, INK, WHITE, article_colour, backdrop, fitted_font, font, glyph, mix, place,
)
from packshots import FLOOR, PACKAGES, SIDE, packshot


def soft_backdrop(size, colour):
    return backdrop(size, mix(colour, WHITE, 0.96), mix(colour, WHITE, 0.8))


def arrange(canvas, articles, middle, floor, side):
    """Stands the first article in the middle, and up to two more behind it on either side."""
    spots = ((0, 1), (-0.3, 0.8), (0.3, 0.8))
    for article, (offset, scale) in reversed(list(zip(articles, spots))):
        size = round(side * scale)
        picture = packshot(article).resize((size, size), Image.LANCZOS)
        base = floor - side * (1 - scale) * 0.1
        place(canvas, picture, middle + side * offset, base - size * (FLOOR / 100 - 0.5))


def product_picture(article):
    canvas = soft_backdrop((SIDE, SIDE), article_colour(article))
    canvas.alpha_composite(packshot(article))
    if article.packaging in PACKAGES:
        right = PACKAGES[article.packaging].label[2] / 100
        place(canvas, glyph(article.glyph, SIDE // 4), SIDE * (right + 0.11), SIDE * 0.8)
    return canvas.convert("RGB")


def thumbnail(picture):
    return picture.reduce(2)


def group_picture(article):
    canvas = soft_backdrop((SIDE, SIDE), article_colour(article))
    arrange(canvas, [article] * 3, SIDE / 2, SIDE * 0.85, SIDE * 0.85)
    return canvas


def close_up(picture, zoom, side=SIDE):
    """Closes in on the label, which lies below the middle."""
    spare = SIDE - SIDE / zoom
    box = (spare * 0.5, spare * 0.8, SIDE - spare * 0.5, SIDE - spare * 0.2)
    return picture.resize((side, side), Image.BICUBIC, box)


def zoom_frames(picture):
    return [close_up(picture, 1 + step / 60, 400) for step in range(45)]


def highlight(feature):
    colour = ImageColor.getrgb(feature.colour)
    canvas = backdrop((1200, 720), mix(colour, WHITE, 0.1), mix(colour, BLACK, 0.25))
    disc = Image.new("L", (2400, 1440))
    ImageDraw.Draw(disc).ellipse((1240, -120, 2920, 1560), 255)
    canvas.paste(soft_backdrop(canvas.size, colour), mask=disc.reduce(2))
    arrange(canvas, [ARTICLES[code] for code in feature.articles], 915, 580, 510)
    pen = ImageDraw.Draw(canvas)
    pen.rounded_rectangle((64, 212, 144, 220), 4, (240, 196, 110))
    pen.multiline_text((62, 250), feature.title, WHITE, font(70, "ExtraBold"), spacing=14)
    face = fitted_font(feature.subtitle, 36, 520, "Medium")
    pen.text((64, 440), feature.subtitle, mix(colour, WHITE, 0.85), face)
    return canvas


def tile(feature):
    """Leaves room at the foot for the caption that the app draws."""
    colour = ImageColor.getrgb(feature.colour)
    canvas = backdrop((600, 600), mix(colour, WHITE, 0.88), mix(colour, WHITE, 0.5))
    arrange(canvas, [ARTICLES[code] for code in feature.articles], 300, 465, 490)
    return canvas


def category_tile(category):
    """Carries the name, as the app draws none over a category's picture."""
    article = next(a for a in ARTICLES.values() if a.category.code.startswith(category.code))
    canvas = soft_backdrop((400, 220), article_colour(article))
    place(canvas, glyph(article.glyph, 124), 200, 84)
    face = fitted_font(category.name, 36, 360, "SemiBold")
    ImageDraw.Draw(canvas).text((200, 180), category.name, INK, face, "mm")
    return canvas


def page(title, lines, picture=None):
    """An A4 page at 150 dots per inch."""
    canvas = Image.new("RGB", (1240, 1754), WHITE)
    pen = ImageDraw.Draw(canvas)
    pen.rectangle((0, 0, 1240, 260), (80, 70, 96))
    pen.text((110, 130), title, WHITE, fitted_font(title, 64, 1020), "lm")
    for number, line in enumerate(lines):
        pen.text((110, 360 + 64 * number), "•  " + line, INK, font(30, "Regular"))
    if picture:
        canvas.paste(picture, ((canvas.width - picture.width) // 2, 440 + 64 * len(lines)))
    return canvas
