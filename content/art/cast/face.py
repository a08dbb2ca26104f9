"""Faces. The origin lies between the eyes; the skull's top is near y -150 and the chin near y 120."""

from dataclasses import dataclass
from typing import NamedTuple

from .hair import Lock, layer, lock
from .pen import (WHITE, both_sides, dot, fade, fill, flat, glow, group, inked, inside, line, mix, oval, path,
                  points, polyline, ribbon, shaded, stretched, stroke, symmetric)

LASH = "#2b1720"
MOUTH = "#8c2f3d"
TONGUE = "#ee8a8a"
BLUSH = "#f2636f"

# Skin
PALE = "#fdebe1"
FAIR = "#fde0cb"
WARM = "#f6cfae"
TAN = "#e5b088"
BROWN = "#b67c57"

# The right half of a face, from the temple to the chin
ROUND = "99,-10 95,38 73,79 30,109 0,118"
OVAL = "97,-10 90,38 66,82 22,116 0,124"
HEART = "98,-10 92,36 63,79 19,113 0,120"
SLENDER = "94,-10 88,42 74,80 62,97 20,129 0,134"
BOYISH = "96,-10 91,40 78,74 66,91 22,123 0,128"
ANGULAR = "96,-10 91,44 81,82 70,98 24,131 0,135"
SQUARE = "98,-10 94,46 87,86 77,103 30,134 0,137"
LONG_JAW = "95,-10 91,48 82,92 70,110 26,140 0,144"
BROAD = "100,-10 97,44 91,80 80,100 38,124 0,128"
SOFT_ROUND = "98,-10 94,36 78,76 40,106 0,114"
LONG_OVAL = "95,-10 89,44 70,90 30,123 0,130"  # a long face narrowing to a small, soft chin
EGG = "99,-10 96,42 81,84 44,112 0,119"  # full low cheeks and a wide, round chin
DIAMOND = "98,-12 90,32 70,80 32,114 10,125 0,126"  # tapering from the cheekbones to a small flat chin
PETITE = "99,-10 96,30 80,68 46,98 14,110 0,111"  # round cheeks over a short, small chin

class Nose(NamedTuple):
    """A nose, lit from the viewer's left: the shadow on its far side, its line, and a glint on its tip."""
    shadow: str
    ridge: str = ""
    glint: tuple = (-3, -5, 2.2, 3.6)  # an oval: x, y and its radii; () for none
    nostrils: str = ""  # a second line, where both show


NEAT_NOSE = Nose("3,-26* 9,-2 1,6* 4,-4", "5,-5 4,2 -3,5")
SNUB_NOSE = Nose("4,-12* 9,-2 0,5* 4,-3", "6,-4 2,3 -6,2")
LONG_NOSE = Nose("5,-46* 5,-24 12,0* 0,8* 4,-4", "3,-24 9,1* -2,7")
BROAD_NOSE = Nose("7,-40* 8,-18 16,0 0,9* 6,-4", "14,-4 12,3 6,4 0,7 -6,4 -12,3")
STRAIGHT_NOSE = Nose("4,-52* 6,-20 11,-2 0,7* 4,-4", "2,-36 8,-4* 3,4 -3,5")
BUTTON_NOSE = Nose("3,-8* 7,-1 0,4* 3,-2", "4,-2 0,2 -4,1")
SHARP_NOSE = Nose("3,-30* 7,-12 11,0* 1,5* 5,-6", "5,-16 10,0* 3,4", (-2, -6, 1.5, 2.6))  # a crisp corner
BRIDGE_NOSE = Nose("2,-46* 5,-22 9,-3 0,6* 4,-6", "7,1 3,5 -2,5", (-2, -14, 1.4, 6))  # a long bridge, lit
SHADOW_NOSE = Nose("4,-12* 11,1 0,7* 3,-3", glint=(-2, -2, 2.6, 2.2))  # no line at all, only its shade
PETITE_NOSE = Nose("2,-7* 6,0 0,4* 2,-2", "3,2 7,3.5", (-1, -3, 1.6, 2), "-3,2 -7,3.5")  # two nostrils


class Eyes(NamedTuple):
    """The shape of an eye. The upper lid runs from the inner corner (-24) over its peak to the outer one (28)."""
    peak: float = 3  # the x of the upper lid's highest place
    inner: float = 0.72  # how high the lid is over the inner half, as a share of the eye's height
    outer: float = 0.68  # and over the outer half
    fall: float = 0  # how far the outer corner hangs below the inner one
    lower: float = 0.8  # how deep the lower lid runs, as a share of the eye's height
    crease: float = 7  # from the lash line to the fold of the lid; 0 for none
    fold: float = 0.6  # how dark that fold is
    lash: float = 5.6  # the weight of the upper lash line
    iris: float = 1  # its size
    wing: float = 1  # how far the lashes sweep past the outer corner


ALMOND = Eyes()
ROUND_EYES = Eyes(peak=-1, inner=0.86, outer=0.86, lower=0.98, crease=8, fold=0.45, iris=1.06, wing=0.7)
NARROW = Eyes(peak=6, inner=0.88, outer=0.86, lower=0.52, crease=5, fold=0.7, lash=6.2, iris=0.82, wing=0.6)
HOODED = Eyes(peak=-3, inner=0.9, outer=0.74, fall=2, lower=0.58, crease=3.4, fold=0.9, lash=6.8, iris=0.84)
DROOPY = Eyes(peak=-7, inner=0.92, outer=0.5, fall=5, lower=0.72, crease=6, fold=0.6, lash=6, iris=0.95)
SHARP = Eyes(peak=9, inner=0.56, outer=0.9, lower=0.5, crease=6, fold=0.55, lash=6.4, iris=0.9, wing=1.5)
DOE = Eyes(peak=1, inner=0.8, outer=0.8, lower=1.04, crease=9, fold=0.4, lash=6, iris=1.12, wing=0.8)


class Brow(NamedTuple):
    """The shape of a brow, drawn with its outer end to the right."""
    arch: float = 7  # how far its middle rises above its ends
    peak: float = 6  # the x of its highest place
    tilt: float = 0  # how far its outer end rises
    gap: float = 0  # how much further above the eye than usual
    length: float = 1
    angled: bool = False  # a corner at the peak
    taper: float = 0.5  # the width of its tail, as a share of its weight


ARCHED = Brow()
HIGH_ARCH = Brow(arch=12, peak=2, gap=4, taper=0.2)
LEVEL = Brow(arch=2, peak=4, tilt=1, taper=0.75)
ANGLED = Brow(arch=8, peak=12, tilt=4, angled=True, taper=0.35)
HEAVY = Brow(arch=3, peak=6, tilt=-2, gap=-4, length=1.08, taper=0.8)
SOFT = Brow(arch=5, peak=0, tilt=-5, gap=2, length=0.92, taper=0.3)


@dataclass(frozen=True)
class Face:
    jaw: str
    skin: str
    iris: str
    eye_height: float = 17
    eye_slant: float = 0  # how far the outer corner is raised
    eye_width: float = 1
    lashes: bool = False
    nose: tuple = NEAT_NOSE
    brow: float = 5  # thickness
    lips: str = ""
    marks: str = ""  # freckles, a mole, a plaster: on the skin, under the eyes and the mouth
    beard: object = None  # a Beard
    scar: str = ""  # over a brow
    snaggletooth: bool = False
    glasses: str = ""
    eyes: Eyes = ALMOND
    brow_shape: Brow = ARCHED
    eye_gap: float = 49  # from the middle to each eye
    mouth_width: float = 1
    mouth_at: float = 0.63  # its height, as a share of the chin's
    lower_lip: float = 1  # the shadow under it
    age: float = 0  # 0..1: the lines that years and weather draw
    cheekbones: float = 0  # 0..1: how much their lines show
    cleft: bool = False  # in the chin
    lips_shape: str = "soft"  # a key of LIPS, when `lips` gives them a colour
    corners: float = 0  # how far the corners of a closed mouth rise above its usual line, or fall below it
    dimples: bool = False  # at the corners of the mouth
    chin: str = ""  # the light on it: "round", "point" or nothing
    blush_at: tuple = (8, 36, 48, 0.5)  # the oval of a blushing cheek: x, y, radius and squash


@dataclass(frozen=True)
class Mood:
    eyes: str = "open"  # or "laughing", "asleep", "wink"
    mouth: str = "smile"  # a key of CLOSED_MOUTHS or OPEN_MOUTHS
    lids: float = 0  # 0 wide awake .. 1 shut
    brows: float = 0  # the inner ends: up is tender, down is fierce
    quirk: float = 0  # how far the right brow is raised above the left
    cheer: float = 0  # 0..1: how far a smile lifts the lower lids
    gaze: tuple = (0, 0)
    blush: float = 0.15
    tears: bool = False


# The colour of the lips, round the line of a closed mouth
LIPS = {
    "soft": "-16,1* -5,-2.5 0,-1 5,-2.5 17,0* 8,10 -7,10",
    "bow": "-19,1* -7,-5 0,-1.5 7,-5 20,0* 10,12 -9,12",  # a marked bow and a full lower lip
    "thin": "-17,1* -6,-1.5 0,-0.5 6,-1.5 18,0.5* 8,5.5 -7,5.5",
    "pout": "-12,1* -4,-2 0,-0.5 4,-2 13,1* 8,12 -7,12",  # small, with the lower lip full
    "full": "-23,1* -8,-4.5 0,-2 8,-4.5 24,0* 13,13 -12,13",
    "lower": "-13,2* 13,2* 7,8 -7,8",  # colour on the lower lip alone
}

CLOSED_MOUTHS = {
    "smile": "-23,-4 -11,3 0,4.5 11,3 23,-4",
    "faint": "-16,-1 -7,2 0,2.5 8,2 17,-2",
    "level": "-19,2 0,2 19,0",
    "smirk": "-19,1 -4,4 12,1 25,-8",
    "broad": "-31,-8 -17,3 0,7 17,3 31,-8",
    "wry": "-23,4 -8,3 12,2 27,-7",
    "fox": "-28,-9 -14,3 0,0 14,3 29,-11",
}
OPEN_MOUTHS = {
    "talk": "-19,-3* 0,-1 19,-3* 11,11 0,15 -11,11",
    "laugh": "-27,-7* 0,-4 27,-7* 17,15 0,23 -17,15",
    "grin": "-32,-8* 0,-3 32,-9* 19,11 0,16 -19,11",
    "beam": "-37,-11* 0,-5 37,-12* 24,16 0,26 -24,16",
    "soft": "-22,-4* 0,-1 23,-6* 12,7 0,10 -12,7",
    "sly": "-24,-1* 4,-2 32,-12* 20,8 2,14 -14,9",
}


def skin_shadow(skin):
    return mix(skin, "#b04a55", 0.24)


def skin_line(skin):
    return mix(skin, "#5c2024", 0.66)


def _swung(x, turn):
    """Where a place on the front of the head goes when the head turns; `turn` runs from -1 to 1."""
    return x + turn * 26 * max(0, 1 - (x / 112) ** 2)


def _open_eye(face, mood, side):
    """One eye, drawn with its outer corner to the right; `side` undoes the mirroring for light and gaze."""
    shape, slant = face.eyes, face.eye_slant
    top, low = face.eye_height * (1 - mood.lids), face.eye_height * shape.lower * (1 - mood.cheer * 0.55)
    peak, fall, wing = shape.peak, shape.fall, shape.wing
    upper = [(-24, 4), (-15 + peak * 0.3, -top * shape.inner), (peak, -top),
             (19 + peak * 0.2, -top * shape.outer - slant * 0.6 + fall * 0.6), (28, 1 - slant + fall)]
    lower = [(20, low * 0.68 - slant * 0.4 + fall * 0.7), (3, low), (-14, low * 0.8)]
    white = [(*upper[0], True), *upper[1:-1], (*upper[-1], True), *lower]
    width = (9.5 + face.eye_height * 0.33) * shape.iris
    iris = oval(0, 0, width, width * 1.2)
    eyeball = [
        fill(iris, fade(mix(face.iris, LASH, 0.75), face.iris, mix(face.iris, WHITE, 0.25))),
        fill(oval(0, width * 0.62, width * 0.62, width * 0.36), mix(face.iris, "#fff6d8", 0.5), 0.8),
        fill(oval(0, -1, width * 0.42, width * 0.56), LASH, 0.9),
        line(iris, mix(face.iris, LASH, 0.75), 1.8),
    ]
    sparkle = [dot(-width * 0.42, max(-top * 0.42, -8), width * 0.29, WHITE),
               dot(width * 0.5, width * 0.42, width * 0.13, WHITE, 0.9)]
    look = {"at": (mood.gaze[0] * side, mood.gaze[1] - 1), "flip": side < 0}
    weight = shape.lash + (1 if face.lashes else 0)
    crease = shape.crease and stroke(
        [(-17 + peak * 0.3, -top * shape.inner - shape.crease * 0.7), (peak, -top - shape.crease - 1.5),
         (22 + peak * 0.2, -top * shape.outer - shape.crease - slant * 0.6 + fall)],
        skin_line(face.skin), 1.4 + shape.fold, shape.fold)
    return [
        fill(white, "#fffafa"),
        inside(white, group(eyeball, **look), line(upper, "#50305a", 13, 0.22), group(sparkle, **look)),
        fill(ribbon([(x, y - 1.5) for x, y in upper], 1, weight * 0.8, weight, weight, 2.5), LASH),
        stroke([upper[-1][:2], (25, (upper[-1][1] + lower[0][1]) / 2), lower[0]], LASH, 2.4, 0.8),
        stroke([(21, lower[0][1]), (5, low + 0.5), (-11, low * 0.9)], skin_line(face.skin), 2.2),
        crease,
        mood.cheer > 0.5 and face.age < 0.5 and stroke([(10, low + 7), (18, low + 6), (25, low + 3)],
                                                       skin_line(face.skin), 1.5, 0.25),
        face.age > 0.5 and mood.cheer and [
            stroke([(36, -4 + k * 7), (45, -6 + k * 11)], skin_line(face.skin), 1.6, face.age * 0.45)
            for k in (0, 1)],
        mood.tears and [stroke(lower, WHITE, 4, 0.9), dot(25, low * 0.8, 5, "#dff4ff", 0.9),
                        dot(24, low * 0.8 - 2, 2, WHITE)],
        face.lashes and [
            fill(ribbon([upper[3], (28 + 2 * wing, -top * 0.3 - slant - 2 * wing + fall),
                         (28 + 9 * wing, -top * 0.3 - slant - 6 * wing + fall)], 6, 0), LASH),
            fill(ribbon([(13, -top * 0.9), (22 + wing, -top * 0.85 - slant - wing + fall * 0.5),
                         (24 + 6 * wing, -top - slant - 4 * wing + fall * 0.5)], 4, 0), LASH),
            shape.lower > 0.9 and [stroke([(x, low * 0.9), (x + 2, low + 5)], LASH, 2.2, 0.7) for x in (8, 16)],
        ],
    ]


def _eye(face, mood, side):
    if mood.eyes == "open" or (mood.eyes == "wink" and side < 0):
        return _open_eye(face, mood, side)
    lid = "-23,4 -10,11 10,11 28,2" if mood.eyes == "asleep" else "-23,7 -10,-4 10,-5 28,6"
    return [fill(ribbon(lid, 1, 5.5, 6, 2), LASH),
            face.lashes and fill(ribbon("20,3 29,4 36,0", 5, 0), LASH)]


def _brow(face, mood, colour, side):
    shape, weight = face.brow_shape, face.brow
    y = -face.eye_height - (24 if face.lashes else 19) - shape.gap - mood.quirk * (0.25 + 0.75 * side) + 3
    arch = [(-24 * shape.length, y - mood.brows),
            (shape.peak, y - shape.arch - mood.brows * 0.25, shape.angled),
            (34 * shape.length, y - shape.tilt - face.eye_slant * 0.6)]
    return fill(ribbon(arch, weight * 0.8, weight, weight * 0.8, max(0.5, weight * shape.taper)), colour)


def _pair(draw, turn, gap=49):
    """What `draw(side)` gives, at both eyes; the farther one narrows as the head turns."""
    return [group(stretched(1 - 0.17 * side * turn, draw(side)), at=(_swung(gap * side, turn), 4),
                  flip=side < 0)
            for side in (-1, 1)]


def _dimples(face, colour, ends):
    """Short creases just beyond the corners of the mouth, at `ends`: (x, y) of its right and left corners."""
    return face.dimples and [
        stroke([(x + side * 3, y - 5), (x + side * 6, y - 1), (x + side * 4, y + 3)], colour, 1.8, 0.7)
        for side, (x, y) in zip((1, -1), ends)]


def _mouth(face, mood):
    colour = mix(skin_line(face.skin), MOUTH, 0.4)
    under, width = face.lower_lip, face.mouth_width
    lip_shadow = under and stroke([(-8 * under, 14), (0, 15.5), (8 * under, 14)], skin_shadow(face.skin),
                                  2 + 1.5 * under)
    if mood.mouth in CLOSED_MOUTHS:
        shape = points(CLOSED_MOUTHS[mood.mouth])
        reach = max(abs(x) for x, _, _ in shape)
        shape = [(x, y - face.corners * (x / reach) ** 2) for x, y, _ in shape]
        ends = [(x * width, y) for x, y in (shape[-1], shape[0])]
        return [face.lips and stretched(width, fill(LIPS[face.lips_shape], face.lips, 0.75)),
                stretched(width, fill(ribbon(shape, 1.6, 3.2, 2.4, 3.2, 1.6), colour)),
                _dimples(face, colour, ends), lip_shadow]
    shape = [(x * width, y, corner) for x, y, corner in points(OPEN_MOUTHS[mood.mouth])]
    opening = path(shape)
    teeth = {"grin": 17, "sly": 16, "beam": 15, "soft": 12}.get(mood.mouth, 10)
    return [face.lips and line(opening, face.lips, 6, 0.6), fill(opening, MOUTH),
            inside(opening, fill(oval(0, 20, 17, 11), TONGUE), fill(oval(0, -8, 40, teeth), WHITE),
                   face.snaggletooth and fill("10,0* 20,-2* 15,8*", WHITE)),
            line(opening, colour, 2), _dimples(face, colour, [shape[2][:2], shape[0][:2]])]


class Beard(NamedTuple):
    """Facial hair, in the colour of the hair or greyer."""
    colour: str
    stubble: float = 0  # how dark the shaved shadow over the jaw and the lip, 0..1
    moustache: float = 0  # how far its ends reach down past the mouth; 0 for none
    chin: float = 0  # how far a tuft hangs below the chin; 0 for none
    jaw: float = 0  # how full a beard along the jaw, from the sideburns; 0 for none
    streak: str = ""  # a colour for a few strands through it


def _jaw_x(face, y):
    """How far the jaw's right edge lies from the middle at a height."""
    edge = points(face.jaw)
    for (x0, y0, _), (x1, y1, _) in zip(edge, edge[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / ((y1 - y0) or 1)
    return edge[-1].x if y > edge[-1].y else edge[0].x


def _beard_shapes(face, beard):
    """Where a beard's masses lie: outlines of whole masses, and (curve, width) for each lock."""
    chin = points(face.jaw)[-1].y
    at, mouth = chin * face.mouth_at, 26 * face.mouth_width
    masses, curves = [], []
    if beard.jaw:
        full = beard.jaw
        outer = [(_jaw_x(face, y) + 2 + 5 * full * y / chin, y) for y in range(34, int(chin) - 10, 12)]
        right = [(outer[0][0] - 10, 30, True), *outer[1:], (30, chin + 6 * full), (0, chin + 9 * full)]
        inner = [(0, at + 14), (mouth * 0.8, at + 10), (mouth + 8, at + 2), (mouth + 18, at - 8),
                 (_jaw_x(face, 56) - 16 - 8 * full, 50)]
        ring = right + [(-x, y, *corner) for x, y, *corner in reversed(right[:-1])]
        masses.append(ring + [(-x, y) for x, y in reversed(inner[1:])] + inner)
        for x, width in ((0, 30), (30, 27), (56, 24), (78, 20)):
            y = chin + (at - chin) * (x / 100) ** 2 * 1.4
            curve = [(x * 0.84, y - 24), (x * 0.97, y - 6), (x * 1.04, y + 4 + 10 * full)]
            curves += [(curve, width)] + ([([(-x, y) for x, y in curve], width)] if x else [])
    if beard.moustache:
        length = beard.moustache
        masses.append(symmetric([(0, at - 16, True), (12, at - 20), (mouth * 0.9, at - 14),
                                 (mouth + 6 + 6 * length, at + 6 * length, True), (mouth * 0.7, at - 6),
                                 (0, at - 7, True)]))
        curves += [([(side * x, at - 15), (side * (x * 1.25 + 2), at - 6)], 0) for x in (8, 18, 28)
                   for side in (-1, 1)]
    if beard.chin:
        drop = beard.chin
        curves += [([(0, at + 12), (1, chin - 6), (3, chin + drop)], 34),
                   ([(12, at + 14), (16, chin - 4), (13, chin + drop * 0.55)], 22),
                   ([(-12, at + 14), (-15, chin - 4), (-10, chin + drop * 0.6)], 22)]
    return masses, curves


def _bend(curve, turn):
    """Places on the lower face, carried round by the head's turn."""
    return [(_swung(x, turn * 0.8), y, *rest) for x, y, *rest in points(curve)]


def _grain(x, y, salt=0):
    """A fixed pseudo-random share in 0..1 for a place, so that a picture's text never changes by chance."""
    return ((x * 7919 + y * 104729 + salt * 15485863) % 9973) / 9973


def _stubble_cover(face, beard, x, y):
    """How thickly the shaved hair grows at a place, 0..1: thin on the cheeks, thickest at the chin."""
    chin = points(face.jaw)[-1].y
    at, mouth = chin * face.mouth_at, 26 * face.mouth_width
    side = abs(x)
    # The upper edge: high at the sideburns, down the cheek, in to the corner of the mouth, over the lip
    if side < mouth * 0.8:
        edge = at - 17 + 2 * side / mouth
    elif side < mouth + 24:
        edge = at - 16 + (side - mouth * 0.8) * 0.1
    else:
        edge = at - 14 - (side - mouth - 24) * 1.1
    edge = max(edge, 34)
    below = y - edge
    if below < 0 or (side < mouth * 1.08 and at - 6 < y < at + 9):  # not over the lips
        return 0
    over_lip = y < at and side < mouth * 1.2
    rise = min(1, below / (7 if over_lip else 24))
    chin_weight = min(1, max(0, (y - at + 10) / (chin - at + 10)))
    lip = 0.4 if over_lip else 0
    return rise * (0.3 + 0.7 * chin_weight + lip) * (1 - 0.45 * max(0, side - 40) / 60)


def _stubble(face, beard, turn, head):
    """Shaved hair growing back: a faint shadow and short strokes that follow the jaw, denser and darker
    towards the chin, with an edge that breaks up rather than stops."""
    chin = points(face.jaw)[-1].y
    at = chin * face.mouth_at
    shade = mix(beard.colour, "#4c5c84", 0.35)
    tone = fade((shade, 0), (shade, 0.32 * beard.stubble), (shade, 0.6 * beard.stubble),
                span=(at - 30, chin + 10))
    # Two weights of hair: the lighter where the growth is thin, so that the edge fades out in strokes
    thin, thick = [], []
    for row, y in enumerate(range(int(at - 26), int(chin + 8), 4)):
        for x in range(-112 + row % 2 * 2, 113, 4):
            cover = _stubble_cover(face, beard, x, y)
            chance = _grain(x, y)
            if chance >= cover * 1.25:
                continue
            spread = (x / 110) * 0.55 + (_grain(x, y, 1) - 0.5) * 0.5
            length = 3.5 + 3 * _grain(x, y, 2)
            x0, y0 = x + (_grain(x, y, 3) - 0.5) * 3, y + (_grain(x, y, 4) - 0.5) * 3
            dx, dy = spread * length, length
            width = 0.55 + 0.35 * cover
            corners = [(x0, y0), (x0 + dx / 2 + width, y0 + dy / 2), (x0 + dx, y0 + dy),
                       (x0 + dx / 2 - width, y0 + dy / 2)]
            (thick if cover > 0.5 else thin).append(polyline([complex(*c) for c in corners], closed=True))
    area = symmetric("0,20 160,20 160,240 0,240")
    hairs = [fill(area, tone), fill("".join(thin), beard.colour, 0.3 + 0.3 * beard.stubble),
             fill("".join(thick), beard.colour, 0.45 + 0.4 * beard.stubble)]
    return inside(head, group(hairs, at=(turn * 20, 0)))


def _whiskers(face, whiskers, turn):
    """Facial hair drawn as locks like those of the hair."""
    masses, curves = _beard_shapes(face, whiskers)
    if not curves:
        return ""
    pieces = [Lock(path(_bend(ring, turn)), "") for ring in masses]
    pieces += [lock(_bend(curve, turn), width) for curve, width in curves if width]
    strands = [stroke(_bend(curve, turn), inked(whiskers.colour), 2.2, 0.6) for curve, width in curves if not width]
    colour = whiskers.colour
    paint = fade(mix(colour, WHITE, 0.12), colour, shaded(colour, 0.4), span=(0, 150))
    streaks = whiskers.streak and [stroke(_bend([(x + 4, y) for x, y in curve], turn), whiskers.streak, 3, 0.8)
                                   for curve, _ in curves[-2:]]
    return [layer(pieces, paint, inked(colour)), strands, streaks]


def beard(face, turn):
    """A face's beard and stubble, drawn over the skin and under the mouth."""
    whiskers = face.beard
    if not whiskers:
        return ""
    return [whiskers.stubble and _stubble(face, whiskers, turn, outline(face, turn)),
            _whiskers(face, whiskers._replace(moustache=0), turn)]


def moustache(face, turn):
    """Over the mouth, which shows below it and not across it."""
    whiskers = face.beard
    if not whiskers or not whiskers.moustache:
        return ""
    return _whiskers(face, whiskers._replace(chin=0, jaw=0, streak=""), turn)


def outline(face, turn):
    return path([(_swung(x, turn * 0.62) if y > 0 else x, y)
                 for x, y, _ in symmetric("0,-148 74,-112 " + face.jaw)])


def ears(face, turn):
    ear = [flat("88,-4 102,-14 111,2 106,30 94,48 82,42", face.skin),
           stroke("96,2 104,0 102,20 95,32", skin_shadow(face.skin), 6)]
    return [group(ear, at=(-turn * (18 if side * turn > 0 else 3), 0), flip=side < 0) for side in (-1, 1)]


def _lines(face, mood, chin):
    """Cheekbones, the folds from nose to mouth that age and laughter draw, and a cleft chin."""
    ink, width = skin_line(face.skin), 26 * face.mouth_width
    smile = 0.4 * mood.cheer + (0.3 if mood.mouth in OPEN_MOUTHS else 0)
    fold = min(1, face.age + smile * (0.3 + face.age)) * 0.45
    return [
        face.cheekbones and stroke([(78, 30), (72, 46), (62, 58)], ink, 2, face.cheekbones * 0.4),
        fold > 0.08 and stroke([(20, chin * 0.42), (width + 10, chin * 0.53), (width + 12, chin * 0.66)],
                               ink, 1.6 + face.age, fold),
    ]


def _chin(face, chin):
    """The roundness of a chin, drawn as the light that sits on it and the shade under the lower lip."""
    if face.chin == "round":
        return [glow(2, chin - 22, 22, skin_shadow(face.skin), 0.35, squash=0.35),
                glow(-4, chin - 9, 16, WHITE, 0.5, squash=0.6)]
    if face.chin == "point":
        return [stroke([(-6, chin - 11), (-2, chin - 4)], WHITE, 3.6, 0.65),
                stroke([(9, chin - 16), (13, chin - 6)], skin_shadow(face.skin), 3, 0.7)]
    return ""


def features(face, mood, turn, hair_shadow):
    """The head without hair, brows or glasses."""
    chin, shadow, head = points(face.jaw)[-1].y, skin_shadow(face.skin), outline(face, turn)
    shape = face.nose
    nose = [fill(shape.shadow, shadow), [stroke(curve, skin_line(face.skin), 2.6) for curve in
                                         (shape.ridge, shape.nostrils) if curve],
            shape.glint and fill(oval(*shape.glint), WHITE, 0.55)]
    x, y, size, squash = face.blush_at
    cheek = [glow(x, y, size, BLUSH, mood.blush * (0.85 if face.lashes else 0.6), squash=squash),
             mood.blush > 0.5 and [stroke([(x + k - 5, y - 4), (x + k - 10, y + 7)], BLUSH, 2, 0.7)
                                   for k in (0, 9, 18)]]
    lines = _lines(face, mood, chin)
    return [
        fill(head, shadow),
        inside(head, group(fill(head, face.skin), at=(-8, -2)), hair_shadow,
               _pair(lambda _: cheek, turn, face.eye_gap)),
        line(head, skin_line(face.skin)),
        group(both_sides(lines), at=(turn * 22, 0)),
        face.cleft and group(stroke([(0, chin - 16), (1, chin - 6)], skin_line(face.skin), 2.4, 0.5),
                             at=(turn * 16, 0)),
        face.chin and group(_chin(face, chin), at=(turn * 18, 0)),
        group(face.marks, at=(turn * 16, 0)),
        beard(face, turn),
        _pair(lambda side: stretched(face.eye_width, _eye(face, mood, side)), turn, face.eye_gap),
        group(nose, at=(turn * 31, chin * 0.39), scale=0.85 if face.lashes else 1.15, flip=turn < -0.5),
        group(_mouth(face, mood), at=(turn * 25, chin * face.mouth_at)),
        moustache(face, turn),
    ]


def brows(face, mood, turn, colour):
    return _pair(lambda side: _brow(face, mood, colour, side), turn, face.eye_gap)


def spectacles(lens, colour, width=3):
    """A pair of glasses, from the outline of the right lens."""
    glint = inside(lens, line("60,-40 20,50", WHITE, 12, 0.16))
    return both_sides(fill(lens, WHITE, 0.1), glint, line(path(lens), colour, width),
                      line("0,-3 8,-2 15,1", colour, width), line("85,-4 97,-8", colour, width))
