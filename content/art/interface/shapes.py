"""Measures and plain shapes that several screens share."""

from palette import INK, PAPER, mix
from svg import document, path, rect

# The visible area runs from 720 x 960 to 640 x 1493. An unscaled bar or backdrop has to cover both.
NARROWEST, WIDEST, TALLEST = 640, 720, 1494
PANEL_RADIUS = 20
GLAZE_EDGE = 4
BLACKOUT = mix(INK, "#000000", 0.6)


def plain(colour, width=1, height=1, opacity=None):
    """A picture of one colour; 1 x 1 for those that the game stretches."""
    return document(width, height, rect(0, 0, width, height, colour, opacity=opacity))


def panel(width, height):
    """An empty card."""
    return document(width, height, rect(0, 0, width, height, PAPER, PANEL_RADIUS))


def rounded(x, y, width, height, radii, fill, **attributes):
    """A rectangle with a radius for each corner, clockwise from the top left."""
    a, b, c, d = radii
    right, bottom = x + width, y + height
    return path(f"M{x + a} {y}H{right - b}a{b} {b} 0 0 1 {b} {b}V{bottom - c}a{c} {c} 0 0 1 {-c} {c}"
                f"H{x + d}a{d} {d} 0 0 1 {-d} {-d}V{y + a}a{a} {a} 0 0 1 {a} {-a}z", fill, **attributes)


def slab(x, y, width, height, colour, radii=(16,) * 4):
    """A glazed tile with a darker lower edge: the body of every button and bubble."""
    return [rounded(x, y + 1, width, height - 1, radii, mix(colour, INK, 0.2)),
            rounded(x, y, width, height - GLAZE_EDGE, radii, colour)]


def pressed(colour):
    return mix(colour, INK, 0.16)
