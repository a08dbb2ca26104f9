"""Hair, built of locks over a cap, in the face's coordinates."""

from dataclasses import dataclass
from typing import NamedTuple

from .pen import (LINE_WIDTH, WHITE, along, banks, cel, dot, fade, fill, group, inked, inside, line, mirrored,
                  mix, oval, path, polyline, ribbon, shaded, stroke, symmetric)

# The scalp: over the crown, down to the ear and back along the hairline
CAP = symmetric("0,-172 78,-148 116,-76 108,4* 90,-48 58,-92 0,-104")
CLOSE_CAP = symmetric("0,-162 72,-142 107,-76 100,-10* 89,20* 86,-44 70,-86 0,-96")


class Lock(NamedTuple):
    outline: str
    parting: str  # the lines that set it off from the locks beneath
    hollow: str = ""  # the shadow along one side


def lock(curve, width, tip=0):
    """A lock from its root to its tip, which is a point unless it is cut `tip` wide."""
    left, right = banks(curve, [max(width * share, tip) for share in (0.3, 0.85, 1, 0.84, 0.42, 0)])
    free = len(left) // 3
    edges = [[(z.real, z.imag) for z in bank[free::2] + bank[-1:]] for bank in (left, right)]
    return Lock(polyline(left + right[::-1], closed=True),
                "".join(ribbon(edge, 0, 1.8, 2.2) for edge in edges), ribbon(edges[0], 0, width * 0.5, 0))


def locks(width, *curves, tip=0):
    return [lock(curve, width, tip) for curve in curves]


def paired(width, *curves, tip=0):
    """Locks on the right, and their like on the left."""
    return locks(width, *curves, *map(mirrored, curves), tip=tip)


def mass(outline):
    """A body of hair given by its outline."""
    return Lock(path(outline), "")


# What shows behind the neck of a short cut
NAPE = mass(symmetric("0,-160 96,-122 108,-10 78,60 56,104 0,108"))


def curl(x, y, radius):
    r = radius
    swirl = [(x - r * 0.6, y + r * 0.1), (x - r * 0.2, y + r * 0.62), (x + r * 0.55, y + r * 0.4),
             (x + r * 0.5, y - r * 0.3)]
    return Lock(oval(x, y, r), ribbon(swirl, 0, 3.4, 0))


def braid(curve, width, colour):
    """A plait, drawn from its end upwards so that each turn overlaps the next."""
    turn = cel("-26,-34* 8,-20 26,8 12,34* -16,10", colour,
               stroke("-12,-20 6,-4 12,16", mix(colour, WHITE, 0.3), 5), depth=7)
    places = list(enumerate(along(curve, steps=6)))
    return [group(turn, at=(z.real + (-12 if i % 2 == 0 else 12), z.imag), scale=width / 64 * (1 - i * 0.012),
                  flip=i % 2 == 1) for i, z in reversed(places)]


@dataclass(frozen=True)
class Hair:
    colour: str
    front: list  # locks over the face, the lowest first
    back: list = ()  # locks behind the head and the body
    shine: str = ""
    worn: str = ""  # hats, clips and plaits, over the front locks
    worn_behind: str = ""  # between the back locks and the body
    gloss: str = "flecks"  # how the light lies on it: a key of GLOSS


def layer(pieces, paint, ink):
    return [[line(piece.outline, ink, 2 * LINE_WIDTH) for piece in pieces],
            [[fill(piece.outline, paint),
              piece.hollow and inside(piece.outline, fill(piece.hollow, ink, 0.2)),
              piece.parting and fill(piece.parting, ink, 0.7)] for piece in pieces]]


def back(hair):
    deep = shaded(hair.colour, 0.75)
    paint = fade(hair.colour, shaded(hair.colour, 0.45), deep, shaded(hair.colour, 0.3), span=(-190, 260))
    return [layer(hair.back, paint, inked(hair.colour)), hair.worn_behind]


def _crown(x, lift=0):
    """The height of the ring of light round the crown at an x."""
    return x * x / 375 - 106 - lift


def _flecks(colour):
    """The ring broken into short flecks, pointed at both ends."""
    flecks = ((-98, 20), (-84, 36), (-70, 26), (-54, 44), (-39, 30), (-24, 38), (-8, 20), (22, 26), (38, 36),
              (54, 22), (78, 26), (92, 16))
    return [stroke([(x * 0.92, _crown(x) - length / 2), (x * 1.06, _crown(x) + length / 2)], colour, 7, 0.8)
            for x, length in flecks]


def _band(colour):
    """Sleek hair: one sheen in a few long arcs with clean gaps, as on a pressed surface."""
    arcs = ((-104, -58), (-46, 2), (14, 62), (74, 108))
    return [fill(ribbon([(x, _crown(x, 2)) for x in range(start, end + 1, 6)], 1, 9, 11, 9, 1), colour, 0.75)
            for start, end in arcs]


def _spikes(colour):
    """Spiky hair: a zigzag of light along the points of the locks."""
    tips = [(x, _crown(x) + (10 if i % 2 else -8)) for i, x in enumerate(range(-100, 101, 20))]
    return [stroke([a, b], colour, 6, 0.8) for a, b in zip(tips, tips[1:]) if a[1] < b[1]]


def _strands(colour):
    """Straight, heavy hair: fine lines that run down with the locks, longest at the front."""
    return [stroke([(x, _crown(x) - 16 - (x * 7) % 9), (x * 1.04, _crown(x) + 18 + (x * 5) % 12)], colour,
                   3.2, 0.6)
            for x in range(-100, 101, 11)]


def _haze(colour):
    """Fine pale hair: a wide, soft sheen with a few points of light."""
    glints = (-72, -30, 18, 64)
    return [stroke("-112,-60 -64,-98 0,-110 64,-98 112,-60", colour, 26, 0.3),
            [dot(x, _crown(x), 3.2, colour, 0.9) for x in glints]]


def _curls(colour):
    """Curls: a small crescent of light on each coil."""
    return [stroke([(x - 9, _crown(x) - 2 + dy), (x, _crown(x) - 8 + dy), (x + 9, _crown(x) - 3 + dy)], colour,
                   4.5, 0.8)
            for x, dy in ((-90, 6), (-66, -4), (-40, 8), (-14, -2), (12, 6), (38, -4), (62, 8), (88, 0))]


def _arcs(colour):
    """Bouncy hair: pairs of short arcs, as where a lock bends towards the light."""
    return [stroke([(x - 6, _crown(x) + 8), (x, _crown(x) - 4), (x + 10, _crown(x) - 8)], colour, 6, 0.8)
            for x in (-86, -74, -34, -22, 26, 38, 76, 88)]


def _blunt(colour):
    """A heavy fringe cut straight: a level band of light on either side of the parting, with the light
    caught here and there where the locks fall apart."""
    bands = [fill(ribbon([(x, -95 + abs(x) * 0.1) for x in range(start, end + 1, 8)], 2, 11, 12, 11, 2), colour,
                  0.55)
             for start, end in ((-98, -10), (6, 96))]
    return [bands, [stroke([(x, -90), (x + 1, -72)], colour, 4, 0.6) for x in (-70, -38, 24, 58)]]


def _sweep(colour):
    """Hair swept to one side: long strokes of light that follow it across the head."""
    return [stroke([(-100 + dx, -70 + dy), (-40 + dx, -106 + dy), (30 + dx, -114 + dy), (96 + dx, -92 + dy)],
                   colour, width, 0.75)
            for dx, dy, width in ((0, 0, 9), (14, 14, 5), (-10, 26, 4))]


GLOSS = {"flecks": _flecks, "band": _band, "spikes": _spikes, "strands": _strands, "haze": _haze,
         "curls": _curls, "arcs": _arcs, "blunt": _blunt, "sweep": _sweep}


def _shine(colour, gloss):
    """A ring of light round the crown, drawn in the manner of the hair's texture."""
    return [stroke("-118,-56 -70,-94 0,-104 70,-94 118,-56", colour, 34, 0.2), GLOSS[gloss](colour)]


def front(hair):
    paint = fade(mix(hair.colour, WHITE, 0.08), hair.colour, shaded(hair.colour, 0.34), span=(-170, 70))
    shine = _shine(hair.shine or mix(hair.colour, "#fff3dc", 0.42), hair.gloss)
    return [layer(hair.front, paint, inked(hair.colour)),
            inside(tuple(piece.outline for piece in hair.front), shine)]


def shadow(hair, colour):
    """What the front locks cast on the face."""
    return group([fill(piece.outline, colour) for piece in hair.front], at=(4, 11))
