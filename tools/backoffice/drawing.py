"""Colours, type and food glyphs, for packshots.py and artwork.py."""

import colorsys
from functools import cache

from PIL import Image, ImageColor, ImageDraw, ImageFilter, ImageFont, ImageStat

WHITE, BLACK, INK = (255, 255, 255), (0, 0, 0), (44, 40, 52)
GLYPH_FONT_SIZE = 109  # The only size that the emoji font holds.


def mix(colour, other, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(colour, other))


@cache
def font(size, weight="Bold"):
    return ImageFont.truetype(f"Inter-{weight}.otf", size)


def fitted_font(text, size, width, weight="Bold"):
    """The font of that size, or a smaller one in which the text fits the width."""
    return font(min(size, int(size * width / max(font(size, weight).getlength(text), 1))), weight)


@cache
def glyph_bitmap(character):
    bitmap = Image.new("RGBA", (140, 132), (*WHITE, 0))
    emoji = ImageFont.truetype("NotoColorEmoji.ttf", GLYPH_FONT_SIZE)
    ImageDraw.Draw(bitmap).text((2, 2), character, font=emoji, embedded_color=True)
    return bitmap


@cache
def glyph(character, width):
    """The glyph at that width, its edges sharpened again where it had to be enlarged."""
    bitmap = glyph_bitmap(character)
    scale = width / bitmap.width
    picture = bitmap.resize((width, round(bitmap.height * scale)), Image.LANCZOS)
    if scale > 1.2:
        alpha = picture.getchannel("A").point(lambda a: (a - 150) * scale + 128)
        picture = picture.filter(ImageFilter.UnsharpMask(scale, 70, 0))
        picture.putalpha(alpha)
    return picture


def article_colour(article):
    """The colour given in the catalogue, else a deep shade of the article's glyph."""
    if article.colour:
        return ImageColor.getrgb("#" + article.colour)
    bitmap = glyph_bitmap(article.glyph)
    mean = ImageStat.Stat(bitmap.convert("RGB"), bitmap.getchannel("A")).mean
    hue, saturation, value = colorsys.rgb_to_hsv(*mean)
    deep = colorsys.hsv_to_rgb(hue, min(saturation * 1.25 + 0.1, 0.88), min(value * 0.95, 222))
    return tuple(map(round, deep))


def place(canvas, picture, x, y):
    """Lays the picture over the canvas, centred on that point."""
    canvas.alpha_composite(picture, (round(x - picture.width / 2), round(y - picture.height / 2)))


def backdrop(size, centre, edge):
    """A soft glow, from one colour in the middle to another in the corners."""
    glow = Image.radial_gradient("L").resize(size, Image.BILINEAR)
    picture = Image.new("RGBA", size, centre)
    picture.paste((*edge, 255), mask=glow)
    return picture
