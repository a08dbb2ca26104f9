"""Things that more than one person holds or keeps, each drawn about its own centre."""

from .pen import (WHITE, both_sides, box, cel, cord, dot, fill, flat, line, mix, oval, shaded, stroke,
                  symmetric)
from .scenery import leaf, steam

PAPER = "#fffaf0"
GOLD = "#e8b84e"


def mandarin(x, y, radius=34):
    return [cel(oval(x, y, radius, radius * 0.88), "#ff9d2b", depth=radius / 4),
            fill(oval(x - radius * 0.36, y - radius * 0.32, radius * 0.22, radius * 0.14), WHITE, 0.6),
            leaf(x, y - radius * 0.7, radius / 56, 62, "#4c9a4a")]


def mug(colour, drink="#b9713a"):
    return [cord("40,-26 72,-22 72,16 40,26", colour, 12),
            cel("-46,-48* 46,-48* 44,30 28,50* -28,50* -44,30", colour),
            flat(oval(0, -48, 46, 11), colour), fill(oval(0, -46, 38, 7), drink),
            steam(0, -62, 110, 11, 0.55)]


def envelope(seal=oval(0, 14, 19), wax="#e2564f"):
    return [cel(box(-100, -66, 200, 132, 6), PAPER, line("-100,66 -24,0", "#cdbfb8"),
                line("100,66 24,0", "#cdbfb8"),
                depth=5),
            flat("-98,-65* 98,-65* 0,20*", PAPER), flat(seal, wax)]


def handwriting(x, y, width, rows, pitch=22, colour="#4a4468"):
    """Lines of writing too small to read, in any language."""
    def word(left, right, base):
        return line([(at, base + (3, -4, 2, -2, 3, -6, 1)[(at + base) % 7]) for at in range(left, right, 4)],
                    colour, 1.7)

    breaks = ((0, 0.3, 0.52, 1), (0, 0.2, 0.66, 0.94), (0, 0.42, 0.76))
    return [word(int(x + width * a), int(x + width * b) - 6, y + row * pitch)
            for row in range(rows) for a, b in zip(breaks[row % 3], breaks[row % 3][1:])]


def cat_head(colour, asleep):
    eye = (line("11,0 21,6 32,0", "#2b2030", 3) if asleep else
           [flat("10,2* 34,-7* 30,7 18,10", "#f2d04e"), fill(oval(22, 3, 3, 7), "#2b2030")])
    return [both_sides(flat("14,-36* 48,-68* 52,-14*", colour), fill("28,-36* 44,-53* 46,-26*", "#f0a8a8")),
            cel(symmetric("0,-42 40,-32 57,8 38,36 0,44"), colour,
                fill(oval(0, 30, 26, 19), mix(colour, WHITE, 0.7)),
                [stroke([(x, -46), (x * 0.8, -16)], shaded(colour, 0.8), 7) for x in (-14, 0, 14)], depth=6),
            both_sides(eye, line("0,20 5,27 13,26", "#2b2030", 2), line("30,20 74,14", WHITE, 1.5),
                       line("30,26 70,32", WHITE, 1.5)),
            fill("-6,14* 6,14* 0,21*", "#d9787e")]


def cat_body(colour):
    """A cat lying curled up; its head goes at (-70, -10)."""
    stripes = [stroke([(x, -70), (x + 10, -36), (x + 4, -8)], shaded(colour, 0.8), 13) for x in (6, 40, 74)]
    return [cel("-96,44* -84,-26 16,-62 104,-30 116,44*", colour, stripes),
            cord("108,26 80,50 0,52", colour, 24), flat(oval(-78, 42, 28, 14), mix(colour, WHITE, 0.7))]


def tile(colour, *details):
    """A glazed tile for the sea wall."""
    return [flat(box(-66, -62, 136, 136, 12), "#c9a27c"),
            cel(box(-70, -70, 136, 136, 12), colour, details, line("-70,-10 -10,-70", WHITE, 18, 0.25),
                line("-70,18 18,-70", WHITE, 6, 0.25), depth=5), dot(-52, -52, 4, WHITE, 0.8)]
