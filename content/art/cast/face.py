"""Faces. The origin lies between the eyes; the skull's top is near y -150 and the chin near y 120."""

from dataclasses import dataclass

from .pen import (WHITE, both_sides, dot, fade, fill, flat, glow, group, inside, line, mix, oval, path,
                  points, ribbon, stretched, stroke, symmetric)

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
BEARD_LINE = symmetric("0,70 32,74 54,92 84,66 104,20* 140,20* 140,160* 0,160*")

# A nose's shadow and its line
NEAT_NOSE = ("3,-26* 9,-2 1,6* 4,-4", "5,-5 4,2 -3,5")
SNUB_NOSE = ("4,-12* 9,-2 0,5* 4,-3", "6,-4 2,3 -6,2")
LONG_NOSE = ("5,-46* 5,-24 12,0* 0,8* 4,-4", "3,-24 9,1* -2,7")
BROAD_NOSE = ("7,-40* 8,-18 16,0 0,9* 6,-4", "14,-4 12,3 6,4 0,7 -6,4 -12,3")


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
    marks: str = ""  # freckles, a mole, a beard: on the skin, under the mouth
    stubble: float = 0  # how dark
    scar: str = ""  # over a brow
    snaggletooth: bool = False
    glasses: str = ""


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
    top, low, slant = face.eye_height * (1 - mood.lids), face.eye_height * 0.8, face.eye_slant
    low *= 1 - mood.cheer * 0.55
    upper = [(-24, 4), (-15, -top * 0.72), (3, -top), (19, -top * 0.68 - slant * 0.6), (28, 1 - slant)]
    lower = [(20, low * 0.68 - slant * 0.4), (3, low), (-14, low * 0.8)]
    white = [(*upper[0], True), *upper[1:-1], (*upper[-1], True), *lower]
    width = 9.5 + face.eye_height * 0.33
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
    weight = 6.6 if face.lashes else 5.6
    return [
        fill(white, "#fffafa"),
        inside(white, group(eyeball, **look), line(upper, "#50305a", 13, 0.22), group(sparkle, **look)),
        fill(ribbon([(x, y - 1.5) for x, y in upper], 1, weight * 0.8, weight, weight, 2.5), LASH),
        stroke([(28, -1 - slant), (25, low * 0.35 - slant * 0.7), lower[0]], LASH, 2.4, 0.8),
        stroke([(21, low * 0.68), (5, low + 0.5), (-11, low * 0.9)], skin_line(face.skin), 2.2),
        stroke([(-17, -top - 4), (2, -top - 9), (22, -top * 0.7 - 9 - slant * 0.6)],
               skin_line(face.skin), 1.8, 0.6),
        mood.cheer and stroke([(-8, low + 8), (8, low + 6), (24, low + 6)], skin_line(face.skin), 1.8, 0.4),
        mood.tears and [stroke(lower, WHITE, 4, 0.9), dot(25, low * 0.8, 5, "#dff4ff", 0.9),
                        dot(24, low * 0.8 - 2, 2, WHITE)],
        face.lashes and [
            fill(ribbon([upper[3], (28, -top * 0.3 - slant - 2), (37, -top * 0.3 - slant - 6)], 6, 0), LASH),
            fill(ribbon([(13, -top * 0.9), (23, -top * 0.85 - slant - 1), (30, -top - slant - 4)], 4, 0),
                 LASH),
        ],
    ]


def _eye(face, mood, side):
    if mood.eyes == "open" or (mood.eyes == "wink" and side < 0):
        return _open_eye(face, mood, side)
    lid = "-23,4 -10,11 10,11 28,2" if mood.eyes == "asleep" else "-23,7 -10,-4 10,-5 28,6"
    return [fill(ribbon(lid, 1, 5.5, 6, 2), LASH),
            face.lashes and fill(ribbon("20,3 29,4 36,0", 5, 0), LASH)]


def _brow(face, mood, colour, side):
    y = -face.eye_height - (24 if face.lashes else 19) - mood.quirk * (0.25 + 0.75 * side)
    arch = [(-24, y + 3 - mood.brows), (6, y - 4 - mood.brows * 0.25), (34, y + 3 - face.eye_slant * 0.6)]
    return fill(ribbon(arch, face.brow * 0.8, face.brow, face.brow * 0.8, 0.5), colour)


def _pair(draw, turn):
    """What `draw(side)` gives, at both eyes; the farther one narrows as the head turns."""
    return [group(stretched(1 - 0.17 * side * turn, draw(side)), at=(_swung(49 * side, turn), 4),
                  flip=side < 0)
            for side in (-1, 1)]


def _mouth(face, mood):
    colour = mix(skin_line(face.skin), MOUTH, 0.4)
    if mood.mouth in CLOSED_MOUTHS:
        return [face.lips and fill("-16,1* -5,-2.5 0,-1 5,-2.5 17,0* 8,10 -7,10", face.lips, 0.75),
                fill(ribbon(CLOSED_MOUTHS[mood.mouth], 1.6, 3.2, 2.4, 3.2, 1.6), colour),
                stroke("-8,14 0,15.5 8,14", skin_shadow(face.skin), 3.5)]
    opening = path(OPEN_MOUTHS[mood.mouth])
    teeth = {"grin": 17, "sly": 16, "beam": 15, "soft": 12}.get(mood.mouth, 10)
    return [face.lips and line(opening, face.lips, 6, 0.6), fill(opening, MOUTH),
            inside(opening, fill(oval(0, 20, 17, 11), TONGUE), fill(oval(0, -8, 40, teeth), WHITE),
                   face.snaggletooth and fill("10,0* 20,-2* 15,8*", WHITE)),
            line(opening, colour, 2)]


def outline(face, turn):
    return path([(_swung(x, turn * 0.62) if y > 0 else x, y)
                 for x, y, _ in symmetric("0,-148 74,-112 " + face.jaw)])


def ears(face, turn):
    ear = [flat("88,-4 102,-14 111,2 106,30 94,48 82,42", face.skin),
           stroke("96,2 104,0 102,20 95,32", skin_shadow(face.skin), 6)]
    return [group(ear, at=(-turn * (18 if side * turn > 0 else 3), 0), flip=side < 0) for side in (-1, 1)]


def features(face, mood, turn, hair_shadow):
    """The head without hair, brows or glasses."""
    chin, shadow, head = points(face.jaw)[-1].y, skin_shadow(face.skin), outline(face, turn)
    nose = [fill(face.nose[0], shadow), stroke(face.nose[1], skin_line(face.skin), 2.6),
            fill(oval(-3, -5, 2.2, 3.6), WHITE, 0.55)]
    cheek = [glow(8, 36, 48, BLUSH, mood.blush * (0.85 if face.lashes else 0.6), squash=0.5),
             mood.blush > 0.5 and [stroke([(x + 3, 32), (x - 2, 43)], BLUSH, 2, 0.7) for x in (0, 9, 18)]]
    return [
        fill(head, shadow),
        inside(head, group(fill(head, face.skin), at=(-8, -2)), hair_shadow, _pair(lambda _: cheek, turn)),
        face.stubble and inside(head, group(fill(BEARD_LINE, fade((LASH, 0), LASH, span=(50, 120)),
                                                 face.stubble * 1.4), at=(turn * 20, 0))),
        line(head, skin_line(face.skin)),
        group(face.marks, at=(turn * 16, 0)),
        _pair(lambda side: stretched(face.eye_width, _eye(face, mood, side)), turn),
        group(nose, at=(turn * 31, chin * 0.39), scale=0.85 if face.lashes else 1.15, flip=turn < -0.5),
        group(_mouth(face, mood), at=(turn * 25, chin * 0.63)),
    ]


def brows(face, mood, turn, colour):
    return _pair(lambda side: _brow(face, mood, colour, side), turn)


def spectacles(lens, colour, width=3):
    """A pair of glasses, from the outline of the right lens."""
    glint = inside(lens, line("60,-40 20,50", WHITE, 12, 0.16))
    return both_sides(fill(lens, WHITE, 0.1), glint, line(path(lens), colour, width),
                      line("0,-3 8,-2 15,1", colour, width), line("85,-4 97,-8", colour, width))
