"""Hands. Each has its wrist at the origin, points up, and has its thumb on the left."""

from typing import NamedTuple

from .face import skin_line, skin_shadow
from .pen import LINE_WIDTH, WHITE, along, banks, dot, fill, group, inside, line, mix, path, polyline, stroke


class Hand(NamedTuple):
    palm: str
    fingers: tuple  # from the farthest to the nearest
    thumb: str
    creases: tuple = ()
    curled: tuple = ()  # fingers folded towards the viewer, from the knuckle to the tip
    grip: tuple = (0, -80)  # where it holds a thing
    thing_lies: str = "behind"  # or "under the thumb", "on top"


WRIST = 42  # its width
_BACK = "-21,0* -21,-14 -30,-48 -32,-80 0,-88 32,-74 30,-40 21,-12 21,0*"

# Spread, as in a wave
OPEN = Hand(_BACK, ("25,-70 41,-100 53,-122", "10,-80 20,-118 25,-148", "-7,-82 -5,-124 -6,-158",
                    "-24,-78 -31,-116 -35,-146"), "-16,-24 -46,-50 -68,-76",
            ("-22,-60 -8,-44 -5,-18", "-12,-68 8,-60 26,-60"), grip=(0, -62), thing_lies="on top")
# Lying on something or holding it from the front
REST = Hand(_BACK, ("24,-70 35,-100 36,-126", "9,-80 13,-118 8,-148", "-7,-82 -5,-124 -10,-156",
                    "-23,-78 -27,-116 -36,-144"), "-16,-24 -40,-54 -52,-88")
# Closed round a handle that runs across it, seen from the back
GRIP = Hand(_BACK,
            ("25,-70 28,-88 25,-101", "9,-76 11,-96 8,-112", "-8,-78 -8,-100 -11,-117",
             "-25,-76 -28,-98 -30,-113"), "-18,-26 -42,-54 -46,-84",
            ("-17,-84 -15,-72 -12,-60", "1,-84 1,-72 1,-60"))
# The same, seen from the side of the palm
FIST = Hand(_BACK, (), "-14,-24 -42,-58 -43,-98", ("-16,-48 -6,-36 -4,-16",),
            ("26,-86 24,-72 18,-60", "11,-98 9,-78 3,-60", "-6,-105 -7,-84 -12,-64",
             "-24,-108 -25,-92 -27,-76"), (0, -82), "under the thumb")
# Holding a card or a page by its edge
HOLD = Hand(_BACK, ("24,-68 38,-96 42,-122", "10,-78 18,-114 16,-142", "-5,-82 -4,-120 -12,-148",
                    "-22,-80 -28,-116 -40,-140"), "-14,-22 -39,-58 -18,-104",
            ("-8,-56 0,-38 -2,-16", "2,-66 14,-60 27,-60"), grip=(-18, -100), thing_lies="under the thumb")
# Holding something small between finger and thumb
PINCH = Hand("-21,0* -22,-16 -28,-48 -22,-84 6,-92 27,-72 26,-36 21,-12 21,0*",
             ("17,-72 12,-106 -10,-124", "8,-80 -8,-118 -38,-132", "-2,-82 -26,-117 -60,-124",
              "-12,-78 -42,-108 -73,-106"), "-10,-24 -46,-52 -70,-86", ("-20,-64 -4,-48 2,-24",),
             grip=(-77, -97))
# Seen from the side with the palm to the left: turn it level to carry something
CUP = Hand("-21,0* -22,-16 -24,-50 -14,-84 8,-88 22,-60 22,-14 21,0*",
           ("-8,-76 -16,-112 -36,-134", "0,-78 -5,-120 -27,-150", "9,-76 7,-120 -13,-156"),
           "-8,-22 -32,-52 -46,-86", grip=(-24, -90))
# Held out palm upwards, and so foreshortened
OFFER = Hand("-21,0* -25,-10 -36,-36 -35,-66 0,-76 35,-62 33,-32 23,-8 21,0*",
             ("26,-58 37,-82 34,-104", "10,-66 15,-98 9,-122", "-8,-68 -8,-102 -15,-126",
              "-25,-64 -31,-94 -40,-114"), "-18,-22 -40,-40 -54,-62",
             ("-26,-50 -10,-36 -5,-12", "-14,-58 8,-50 28,-50"), grip=(0, -56), thing_lies="on top")


def _digit(curve, root, tip):
    """A finger's outline, and the lines along its free length."""
    left, right = banks(curve, (root, (root + tip) / 2 + 0.8, tip))
    end, free = right[-1], len(left) // 4
    round_tip = f"A{tip / 2},{tip / 2} 0 0 1 {end.real:.1f},{end.imag:.1f}L"

    def edge(start):
        return polyline(left[start:]) + round_tip + polyline(right[start:][::-1])[1:]

    return edge(0) + "Z", edge(free)


def draw(hand, skin, thing="", size=1):
    """A hand, and the `thing` in its grip. Its lines stay fine however large its `size`."""
    ink, shadow, weight = skin_line(skin), skin_shadow(skin), LINE_WIDTH * 0.8 / size ** 0.6
    fingers = [_digit(finger, 19, 13.5) for finger in hand.fingers]
    thumb, thumb_edge = _digit(hand.thumb, 30, 16)
    shapes = (path(hand.palm), thumb, *(outline for outline, _ in fingers))

    def painted(some):
        return [[fill(shape, shadow) for shape in some],
                inside(some, group([fill(shape, skin) for shape in some], at=(-4, 1)))]

    whole = [line(hand.palm, ink, 2 * weight, dash="1000"),
             [line(shape, ink, 2 * weight) for shape in shapes[1:]], painted(shapes),
             [line(edge, ink, weight * 0.7, 0.8) for _, edge in fingers],
             [stroke(crease, ink, weight * 0.8, 0.5) for crease in hand.creases], dot(0, 0, 19, skin)]
    thing = thing and group(thing, at=hand.grip)
    if hand.thing_lies == "under the thumb":
        nail = polyline(along(hand.thumb)[-3:-1])
        whole += [thing, [[line(finger, ink, 16.5 + 2 * weight), line(finger, shadow, 16.5),
                           group(line(finger, skin, 12.5), at=(-2, 0))] for finger in hand.curled],
                  line(thumb_edge, ink, 1.8 * weight), fill(thumb, skin),
                  line(nail, shadow, 11), line(nail, mix(skin, WHITE, 0.4), 9)]
    return group(hand.thing_lies == "behind" and thing, whole, hand.thing_lies == "on top" and thing,
                 scale=size)
