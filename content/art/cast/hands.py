"""Hands. Each has its wrist at the origin, points up, and has its thumb on the left."""

from typing import NamedTuple

from .face import skin_line, skin_shadow
from .pen import LINE_WIDTH, banks, fill, group, inside, line, path, polyline, stroke


class Hand(NamedTuple):
    palm: str
    fingers: tuple  # from the farthest to the nearest
    thumb: str
    creases: tuple = ()


_BACK = "-22,6* -23,-14 -31,-48 -31,-80 0,-86 31,-74 30,-40 22,-12 22,6*"

# Spread, as in a wave
OPEN = Hand(_BACK, ("26,-72 41,-102 50,-128", "10,-80 19,-120 23,-152", "-7,-82 -6,-126 -7,-162",
                    "-24,-78 -31,-118 -37,-150"), "-18,-24 -47,-52 -68,-82",
            ("-20,-62 -8,-44 -6,-20", "-14,-68 8,-62 24,-62"))
# Lying on something or holding it from the front, fingers together
REST = Hand(_BACK, ("25,-70 30,-102 27,-128", "9,-80 12,-118 7,-150", "-8,-82 -7,-124 -13,-158",
                    "-24,-78 -27,-116 -35,-147"), "-18,-24 -42,-54 -52,-90")
# Closed round a handle that runs across the hand at y -80
GRIP = Hand(_BACK,
            ("27,-70 29,-88 26,-101", "10,-76 11,-96 8,-112", "-8,-78 -8,-100 -11,-117",
             "-26,-76 -28,-98 -30,-113"), "-20,-26 -45,-56 -49,-88")
# Holding something small between finger and thumb, at (-52, -128)
PINCH = Hand("-22,6* -23,-14 -29,-48 -26,-80 2,-86 30,-72 30,-40 22,-12 22,6*",
             ("24,-68 30,-100 20,-122", "10,-78 11,-116 -6,-136", "-5,-80 -10,-124 -30,-143",
              "-19,-78 -29,-116 -52,-134"), "-16,-24 -45,-62 -56,-110")
# Seen from the side with the palm to the left: turn it level to carry something
CUP = Hand("-22,6* -22,-16 -24,-50 -14,-84 8,-88 22,-60 22,-14 22,6*",
           ("-8,-76 -16,-112 -36,-134", "0,-78 -5,-120 -27,-150", "9,-76 7,-120 -13,-156"),
           "-8,-22 -32,-52 -46,-86")
# The forefinger raised
POINT = GRIP._replace(fingers=("27,-68 28,-84 25,-94", "10,-74 11,-90 8,-102", "-7,-76 -7,-94 -9,-106",
                               "-25,-76 -28,-120 -30,-160"), thumb="-20,-26 -42,-56 -34,-88")


def _digit(curve, root, tip):
    """A finger's outline, and the lines along its free length."""
    left, right = banks(curve, (root, (root + tip) / 2 + 0.6, tip))
    end, free = right[-1], len(left) // 4
    round_tip = f"A{tip / 2},{tip / 2} 0 0 1 {end.real:.1f},{end.imag:.1f}L"

    def edge(start):
        return polyline(left[start:]) + round_tip + polyline(right[start:][::-1])[1:]

    return edge(0) + "Z", edge(free)


def draw(hand, skin):
    ink = skin_line(skin)
    digits = [_digit(finger, 19, 14) for finger in hand.fingers] + [_digit(hand.thumb, 28, 16)]
    palm = path(hand.palm)
    shapes = (palm, *(outline for outline, _ in digits))
    return [
        line(hand.palm, ink, 2 * LINE_WIDTH - 1, dash="1000"),
        [line(outline, ink, 2 * LINE_WIDTH - 1) for outline, _ in digits],
        [fill(shape, skin_shadow(skin)) for shape in shapes],
        inside(shapes, group([fill(shape, skin) for shape in shapes], at=(-5, 0))),
        [line(edge, ink, 1.5, 0.8) for _, edge in digits[:-1]],
        [stroke(crease, ink, 1.8, 0.5) for crease in hand.creases],
    ]
