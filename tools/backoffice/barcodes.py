"""Draws EAN-13 labels, for the scanner to read on a machine that has no camera."""

from PIL import Image, ImageDraw

from drawing import BLACK, WHITE, fitted_font, font

# The widths of a digit's two spaces and two bars.
WIDTHS = ("3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112")
# The first digit is not drawn: it says which of the next six are drawn backwards.
DIRECTIONS = (
    ">>>>>>", ">><><<", ">><<><", ">><<<>", "><>><<", "><<>><", "><<<>>", "><><><", "><><<>",
    "><<><>",
)
MODULE = 5


def stripes(code):
    """The widths of the bars and of the spaces between them, in turn."""
    first, *digits = map(int, code)
    left = [WIDTHS[d][:: 1 if way == ">" else -1] for d, way in zip(digits, DIRECTIONS[first])]
    right = [WIDTHS[d] for d in digits[6:]]
    return map(int, "".join(["111", *left, "11111", *right, "111"]))


def label(code, title):
    canvas = Image.new("RGB", (125 * MODULE, 400), WHITE)
    pen, middle, x = ImageDraw.Draw(canvas), canvas.width / 2, 15 * MODULE
    for position, width in enumerate(stripes(code)):
        if position % 2 == 0:
            pen.rectangle((x, 90, x + width * MODULE - 1, 310), BLACK)
        x += width * MODULE
    pen.text((middle, 50), title, BLACK, fitted_font(title, 30, 95 * MODULE), "mm")
    pen.text((middle, 350), code, BLACK, font(40, "Regular"), "mm")
    return canvas
