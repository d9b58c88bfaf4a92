"""Draws an article in its packaging, on a transparent square."""

from functools import cache
from typing import NamedTuple

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from drawing import BLACK, INK, WHITE, article_colour, fitted_font, glyph, mix, place

SIDE = 720
UNIT = SIDE / 100  # Every measure below is in hundredths of the side.
FLOOR = 89
PAPER, METAL, GOLD, WOOD = (255, 252, 244), (205, 209, 215), (214, 178, 98), (226, 184, 128)


class Package(NamedTuple):
    # Back to front, as (paint, shape): a shape is a box with a corner radius, or a polygon.
    parts: tuple
    label: tuple


PACKAGES = {
    "bottle": Package((
        ("body", (45, 10, 55, 40, 1)), ("body", (35.5, 29, 64.5, 70, 14)),
        ("body", (35.5, 50, 64.5, 89, 4)), ("gold", (44.3, 7, 55.7, 19, 1.2)),
        ("gold", (35.5, 46, 64.5, 83, 0)), ("paper", (35.5, 47, 64.5, 82, 0)),
    ), (36, 48, 64, 81)),
    "can": Package((
        ("metal", (31, 82, 69, 89, 3)), ("metal", (31, 16, 69, 22, 1.5)),
        ("body", (28.5, 19.5, 71.5, 86.5, 4)), ("paper", (33, 30, 67, 76, 8)),
    ), (34, 33, 66, 74)),
    "tin": Package((
        ("body", (18, 36, 82, 87, 1)), ("gold", (16.5, 32, 83.5, 37.5, 2)),
        ("gold", (16.5, 85, 83.5, 89, 2)), ("paper", (28, 41, 72, 81.5, 10)),
    ), (30, 42.5, 70, 80.5)),
    "jar": Package((
        ("dark", (32, 23, 68, 32, 1)), ("body", (26, 28, 74, 89, 9)),
        ("gold", (29.5, 17, 70.5, 26, 2)), ("paper", (26, 40, 74, 80, 0)),
    ), (30, 41.5, 70, 79)),
    "bag": Package((
        ("body", ((27, 17), (73, 17), (76.5, 60), (76, 86), (24, 86), (23.5, 60))),
        ("body", (24, 80, 76, 89, 3)), ("dark", (26, 12, 74, 19, 1)),
        ("paper", (31, 31, 69, 79, 5)),
    ), (32, 34, 68, 77)),
    "box": Package((
        ("dark", ((70, 20), (78, 15), (78, 84), (70, 89))),
        ("light", ((23, 20), (31, 15), (78, 15), (70, 20))), ("body", (23, 20, 70, 89, 0)),
        ("gold", (23, 25, 70, 26, 0)), ("paper", (28, 32, 65, 81, 3)),
    ), (29, 35, 64, 79)),
    "carton": Package((
        ("light", (33, 9, 67, 14, 0.8)), ("dark", ((33, 14), (67, 14), (69.5, 27), (30.5, 27))),
        ("paper", (45.5, 16.5, 54.5, 24, 3.7)), ("body", (30.5, 27, 69.5, 89, 0.8)),
        ("paper", (30.5, 37, 69.5, 80, 0)),
    ), (33, 39, 67, 78)),
    "tub": Package((
        ("body", ((21, 34), (79, 34), (73.5, 87), (26.5, 87))), ("body", (26.5, 82, 73.5, 89, 3)),
        ("dark", (18.5, 28, 81.5, 36, 2)), ("paper", (31, 41, 69, 83, 9)),
    ), (32, 43, 68, 81.5)),
}


def pixels(measures):
    return [round(measure * UNIT) for measure in measures]


@cache
def mask(shape):
    """The shape with smooth edges: drawn at twice the size, and reduced."""
    large = Image.new("L", (2 * SIDE, 2 * SIDE))
    pen = ImageDraw.Draw(large)
    if isinstance(shape[0], tuple):
        pen.polygon([(2 * x * UNIT, 2 * y * UNIT) for x, y in shape], 255)
    else:
        *box, radius = (2 * value for value in pixels(shape))
        pen.rounded_rectangle(box, radius, 255)
    return large.reduce(2)


@cache
def floor_shadow(left, right):
    shadow = Image.new("L", (200, 200))
    ImageDraw.Draw(shadow).ellipse((2 * left, 2 * FLOOR - 5, 2 * right, 2 * FLOOR + 5), 85)
    layer = Image.new("RGBA", (SIDE, SIDE), INK)
    layer.putalpha(shadow.filter(ImageFilter.GaussianBlur(3)).resize(layer.size, Image.BILINEAR))
    return layer


@cache
def lighting(package):
    """A sheen on the package's left and a shade on its right, and the shadow beneath it."""
    outline = Image.new("L", (SIDE, SIDE))
    for _, shape in package.parts:
        outline = ImageChops.lighter(outline, mask(shape))
    left, _, right, _ = outline.getbbox()
    stops = [(*BLACK, 30), (*WHITE, 62), (*WHITE, 14), *[(*WHITE, 0)] * 4]
    stops += [(*BLACK, 8), (*BLACK, 24), (*BLACK, 56)]
    ramp = Image.new("RGBA", (len(stops), 1))
    ramp.putdata(stops)
    light = Image.new("RGBA", outline.size)
    light.paste(ramp.resize((right - left, SIDE), Image.BILINEAR), (left, 0))
    light.putalpha(ImageChops.multiply(light.getchannel("A"), outline))
    return light, floor_shadow(round(left / UNIT) - 3, round(right / UNIT) + 3)


def paint(canvas, colour, shape):
    layer = Image.new("RGBA", canvas.size, colour)
    layer.putalpha(mask(shape))
    canvas.alpha_composite(layer)


def print_label(canvas, article, box, colour):
    left, top, right, bottom = pixels(box)
    middle, width, height = (left + right) / 2, (right - left) * 0.88, bottom - top
    noun, _, rest = article.name.partition(" ")
    place(canvas, glyph(article.glyph, round(height * 0.43)), middle, top + height * 0.345)
    for text, weight, size, level, ink in (
        (article.brand.upper(), "SemiBold", 0.055, 0.065, INK),
        (noun, "ExtraBold", 0.15, 0.65, mix(colour, BLACK, 0.25)),
        (rest, "Medium", 0.075, 0.79, INK),
        (article.size, "Bold", 0.07, 0.915, mix(colour, BLACK, 0.25)),
    ):
        face = fitted_font(text, round(height * size), width, weight)
        ImageDraw.Draw(canvas).text((middle, top + height * level), text, ink, face, "mm")


def packaged(article):
    package, colour = PACKAGES[article.packaging], article_colour(article)
    paints = dict(
        body=colour, dark=mix(colour, BLACK, 0.28), light=mix(colour, WHITE, 0.3), paper=PAPER,
        metal=METAL, gold=GOLD,
    )
    light, shadow = lighting(package)
    canvas = shadow.copy()
    for name, shape in package.parts:
        paint(canvas, paints[name], shape)
    canvas.alpha_composite(light)
    print_label(canvas, article, package.label, colour)
    return canvas


def scatter(canvas, article, width, spots):
    for x, y, angle in spots:
        piece = glyph(article.glyph, round(width * UNIT)).rotate(angle, Image.BICUBIC, expand=True)
        place(canvas, piece, x * UNIT, y * UNIT)


def crated(article):
    canvas = floor_shadow(9, 91).copy()
    paint(canvas, mix(WOOD, BLACK, 0.45), (15, 55, 85, 88, 1))
    scatter(canvas, article, 33, (
        (50, 29, -6), (35, 38, 14), (65, 38, -16), (27, 52, 8), (73, 52, -10), (50, 50, 2),
    ))
    for left in (14, 79):
        paint(canvas, mix(WOOD, BLACK, 0.16), (left, 57, left + 7, 89, 1))
    for top in (59, 69, 79):
        paint(canvas, WOOD, (12, top, 88, top + 8.6, 1.2))
    paint(canvas, PAPER, (29, 65, 71, 81.5, 2))
    for text, weight, size, level in (
        (article.brand.upper(), "SemiBold", 17, 69.5), (article.name, "ExtraBold", 36, 75.5),
    ):
        face = fitted_font(text, size, 37 * UNIT, weight)
        ImageDraw.Draw(canvas).text((SIDE / 2, level * UNIT), text, INK, face, "mm")
    return canvas


@cache
def plate():
    canvas = Image.new("RGBA", (SIDE, SIDE), INK)
    shadow = mask((11, 13, 89, 91, 39)).filter(ImageFilter.GaussianBlur(12))
    canvas.putalpha(shadow.point(lambda alpha: alpha // 4))
    for colour, inset in ((WHITE, 10), ((234, 232, 230), 17), ((250, 249, 247), 17.7)):
        paint(canvas, colour, (inset, inset, 100 - inset, 100 - inset, 49.8 - inset))
    return canvas


def plated(article):
    canvas = plate().copy()
    scatter(canvas, article, 50, ((50, 50, 0),))
    return canvas


def loose(article):
    canvas = floor_shadow(26, 74).copy()
    scatter(canvas, article, 72, ((50, 53, 0),))
    return canvas


def packshot(article):
    unwrapped = dict(crate=crated, plate=plated, loose=loose)
    return unwrapped.get(article.packaging, packaged)(article)
