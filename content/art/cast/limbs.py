"""Arms and legs, each a tube through its joints."""

import cmath
import math
from typing import NamedTuple

from . import hands
from .face import skin_line, skin_shadow
from .pen import (LINE_WIDTH, WHITE, banks, cel, fill, group, inked, inside, line, oval, polyline, shaded,
                  stroke)


class Arm(NamedTuple):
    elbow: tuple
    wrist: tuple
    hand: hands.Hand | None = hands.REST  # None where something hides it
    bend: float = 0  # of the wrist, in degrees clockwise
    flip: bool = False  # puts the thumb on the other side
    holds: str = ""  # drawn upright about the hand's grip, at the hand's scale
    near: float = 1  # how much larger the hand is for reaching towards the viewer
    away: bool = False  # all of it lies behind the body


class Leg(NamedTuple):
    hip: float  # its x
    knee: tuple
    ankle: tuple
    toes: int = 1  # the side that they point to
    drop: float = 0  # how far they hang below the heel, in degrees


class Sleeve(NamedTuple):
    colour: str
    cuff: str
    length: float = 1  # 1 reaches the wrist, 0.5 the elbow
    ease: float = 12


def _curve(places):
    return [(z.real, z.imag) for z in places]


def _bone(start, end, wide, narrow):
    """A length of limb, fullest near its start: its outline, and its two sides."""
    widths = (wide, wide * 0.8 + narrow * 0.2 + 7, wide * 0.35 + narrow * 0.65 + 1, narrow)
    left, right = banks(_curve((start, end)), widths)
    return polyline(left + right[::-1], closed=True), polyline(left[3:]) + polyline(right[3:])


def _tube(joints, widths, colour, shadow, ink):
    """A limb or a sleeve through two or three joints: all of it, and each bone for drawing over a body."""
    bones = [_bone(*ends) for ends in zip(joints, joints[1:], widths, widths[1:])]
    pieces = [(oval(joint.real, joint.imag, width / 2), outline)
              for joint, width, (outline, _) in zip(joints, widths, bones)]
    shapes = sum(pieces, ())
    light = group([fill(shape, colour) for shape in shapes], at=(-13, -9))

    def painted(some):
        return [[fill(shape, shadow) for shape in some], inside(some, light)]

    whole = [[line(shape, ink, 2 * LINE_WIDTH) for shape in shapes], painted(shapes)]
    overlays = [[line(sides, ink, 2 * LINE_WIDTH), painted(piece)]
                for (_, sides), piece in zip(bones, pieces)]
    # An unshaded root melts into the body
    overlays[0].append(fill(pieces[0][0], colour))
    return whole, overlays


def _clothed(joints, widths, colour):
    return _tube(joints, widths, colour, shaded(colour), inked(colour))


def _bare(joints, widths, skin):
    return _tube(joints, widths, skin, skin_shadow(skin), skin_line(skin))


def _cuff(start, end, width, colour, size=1):
    """The hem of a sleeve or a trouser leg that runs from `start` to `end`."""
    heading, half = (end - start) / abs(end - start), width / 2 + 3
    edge = ((-24, -half, True), (-31, 0, False), (-24, half, True), (4, half, True), (-2, 0, False),
            (4, -half, True))
    places = [(end + heading * complex(x * size, y), corner) for x, y, corner in edge]
    return cel([(z.real, z.imag, corner) for z, corner in places], colour, depth=6)


def _folds(start, end, width, colour):
    """Creases where cloth gathers at both ends of a bone."""
    across = (end - start) / abs(end - start) * 1j * width
    creases = (((0.06, -0.36), (0.17, -0.05), (0.2, 0.26)), ((0.24, -0.4), (0.32, -0.2), (0.35, 0.04)),
               ((0.66, 0.3), (0.76, 0.1), (0.8, -0.16)))
    return [stroke(_curve(start + (end - start) * t + across * offset for t, offset in crease),
                   inked(colour), 3, 0.35) for crease in creases]


def _hand(arm, skin, size):
    angle = math.degrees(cmath.phase(complex(*arm.wrist) - complex(*arm.elbow))) + 90 + arm.bend
    upright = arm.holds and group(group(arm.holds, angle=-angle), flip=arm.flip)
    return group(hands.draw(arm.hand, skin, upright, size), at=arm.wrist, angle=angle, flip=arm.flip)


def draw_arm(arm, shoulder, widths, hand_size, sleeve, skin, gloves=""):
    """The layers of an arm: behind the torso, before it, and the hand."""
    elbow, wrist = complex(*arm.elbow), complex(*arm.wrist)
    upper, middle = widths[0], widths[1] * (0.6 + 0.4 * arm.near)
    lower = hands.WRIST * hand_size * arm.near
    long_sleeve = sleeve.length > 0.5
    if long_sleeve:
        past_elbow = ((middle + sleeve.ease) / 2 + 4) / abs(wrist - elbow)
        share = min(max(sleeve.length * 2 - 1.04, past_elbow), 1.04)
        joints = [shoulder, elbow, elbow + (wrist - elbow) * share]
        cut = [upper, middle + sleeve.ease * 0.7, middle + (lower - middle) * share + sleeve.ease]
    else:
        joints = [shoulder, shoulder + (elbow - shoulder) * sleeve.length * 2]
        cut = [upper, upper + sleeve.ease / 2]
    cloth, cloth_bones = _clothed(joints, cut, sleeve.colour)
    bare, bare_bones = _bare([shoulder, elbow, wrist], [upper - 16, middle - 6, lower], skin)
    cuff = _cuff(*joints[-2:], cut[-1], sleeve.cuff, arm.near ** 0.5)
    joint = oval(wrist.real, wrist.imag, lower / 2 - 0.5)
    crosses_shoulder = elbow.imag < shoulder.imag + 50 or abs(elbow.real) < abs(shoulder.real)
    upper_arm = crosses_shoulder and [bare_bones[0], cloth_bones[0], cuff]
    folds = sleeve.length > 0.75 and _folds(*joints[1:], cut[1], sleeve.colour)
    forearm = [line(joint, skin_line(skin), 2 * LINE_WIDTH), bare_bones[1], fill(joint, skin),
               long_sleeve and [cloth_bones[1], folds, cuff]]
    hand = arm.hand and [_hand(arm, gloves or skin, hand_size * arm.near), sleeve.length >= 1 and cuff]
    if arm.away:
        return [bare, cloth, cuff, forearm, hand], not long_sleeve and upper_arm, ""
    return [bare, cloth, cuff], [upper_arm, forearm], hand


def _shoe(colour):
    """Its ankle at the origin and its toe to the right."""
    return cel("-34,-6* 0,4 30,-10* 62,36 124,62 136,96* -40,96* -46,44", colour,
               line("-50,92 140,92", WHITE, 20, 0.85),
               [line([(x, y), (x - 16, y + 14)], WHITE, 4, 0.7) for x, y in ((46, 16), (60, 32), (78, 43))])


def draw_leg(leg, hip, widths, colour, shoes, skin):
    """A leg in trousers, for drawing over a seated body."""
    knee, ankle = complex(*leg.knee), complex(*leg.ankle)
    hem = knee + (ankle - knee) * 0.88
    _, (thigh, shin) = _clothed([hip, knee, hem], widths, colour)
    return [_bare([hem - (ankle - knee) * 0.1, ankle + 10j], [widths[2] - 22, widths[2] - 28], skin)[0],
            group(_shoe(shoes), at=leg.ankle, angle=leg.drop * leg.toes, flip=leg.toes < 0),
            line(oval(knee.real, knee.imag, widths[1] / 2), inked(colour), 2 * LINE_WIDTH), thigh, shin,
            _folds(knee, hem, widths[1], colour), _cuff(knee, hem, widths[2], colour)]


def players_arm(arm):
    """The player's forearm, reaching into a picture from an elbow beyond its edge."""
    elbow, wrist = complex(*arm.elbow), complex(*arm.wrist)
    sleeve = Sleeve("#d9d4cc", "#bfb9b2", length=0.97, ease=14 * arm.near)
    _, fore, hand = draw_arm(arm, 2 * elbow - wrist, (100, 94 * arm.near ** 0.6), 1, sleeve, "#f6d2b4")
    return [fore, hand]
