"""A whole person in a pose, in the face's coordinates: shoulders near y 220, waist 600, knees 1400."""

import cmath
import math
from dataclasses import dataclass
from typing import NamedTuple

import svg

from . import face as faces, hair as hairs, hands
from .face import Face, Mood, skin_line, skin_shadow
from .hair import Hair
from .pen import (LINE_WIDTH, WHITE, banks, both_sides, cel, channels, fill, flat, group, inked, inside,
                  line, mix, name_for, oval, path, polyline, shaded, stroke, symmetric)

CAST_SHADOW = "#3a2060"


class Build(NamedTuple):
    torso: str  # the right half, from the neck to the hem
    legs: str
    neck: float  # half its width
    shoulder: tuple  # the joint
    arm: tuple  # widths at the shoulder, the elbow and the wrist
    hand: float  # its scale
    head: tuple  # the y of the pivot that it tilts about, and its scale
    folds: tuple


WOMAN = Build("0,160* 42,160* 90,194 150,221* 136,310 148,390 132,480 116,590 146,700 166,770* 0,782",
              "0,700* 138,700* 168,820 166,1000 124,1400 104,1900* 30,1900* 26,1350 14,1080 0,920*",
              34, (134, 261), (86, 68, 46), 0.96, (108, 1.07),
              ("138,410 108,446 66,452", "118,560 92,590 60,604"))
MAN = Build("0,160* 54,160* 116,200 194,233* 182,340 170,480 148,640 164,800* 0,814",
            "0,700* 140,700* 168,860 170,1060 152,1450 136,1950* 44,1950* 36,1400 0,970*",
            45, (176, 282), (104, 84, 56), 1.1, (96, 1.04),
            ("178,370 154,460 116,550", "148,640 116,676 60,700"))
GIANT = MAN._replace(torso="0,150* 62,150* 136,190 224,229* 212,350 202,490 178,650 186,800* 0,814",
                     neck=56, shoulder=(202, 288), arm=(126, 100, 62), hand=1.22, head=(92, 1.04))


@dataclass(frozen=True)
class Outfit:
    top: str
    legs: str
    neckline: str = "0,160* 52,160* 40,196 0,214"  # the right half of the skin that shows
    pattern: str = ""  # on the top, cut to its outline
    over: str = ""  # collars, aprons, coats
    sleeve: str = ""  # the top's colour, if not given
    sleeve_length: float = 1  # 1 reaches the wrist, 0.5 the elbow
    sleeve_ease: float = 12
    cuff: str = ""
    gloves: str = ""


@dataclass(frozen=True)
class Look:
    build: Build
    face: Face
    hair: Hair
    outfit: Outfit


class Arm(NamedTuple):
    elbow: tuple
    wrist: tuple
    hand: hands.Hand | None = hands.REST  # None where something hides it
    bend: float = 0  # of the wrist, in degrees clockwise
    flip: bool = False  # puts the thumb on the other side


def hanging(build, side):
    x = build.shoulder[0]
    return Arm((side * (x + 40), 550), (side * (x + 70), 800), hands.CUP, bend=side * 2, flip=side > 0)


def on_hip(build, side):
    x = build.shoulder[0]
    return Arm((side * (x + 140), 490), (side * (x + 34), 650), hands.GRIP, bend=side * 22, flip=side < 0)


def _limb(start, end, widths):
    """A straight band: its outline, and its two sides."""
    left, right = banks([(start.real, start.imag), (end.real, end.imag)], widths)
    return polyline(left + right[::-1], closed=True), polyline(left[3:]) + polyline(right[3:])


def _tube(joints, widths, colour, shadow, ink):
    """An arm or a sleeve through two or three joints: what lies behind the torso, and what before it."""
    limbs = [_limb(a, b, (wide, (wide + narrow) / 2 + 4, narrow))
             for a, b, wide, narrow in zip(joints, joints[1:], widths, widths[1:])]
    pieces = [(oval(joint.real, joint.imag, width / 2), limb)
              for joint, width, (limb, _) in zip(joints, widths, limbs)]
    shapes = sum(pieces, ())
    light = group([fill(shape, colour) for shape in shapes], at=(-15, -9))

    def painted(some):
        return [[fill(shape, shadow) for shape in some], inside(some, light)]

    rear = [[line(shape, ink, 2 * LINE_WIDTH) for shape in shapes], painted(shapes)]
    return rear, len(limbs) > 1 and [line(limbs[1][1], ink, 2 * LINE_WIDTH), painted(pieces[1])]


def _cuff(end, heading, half, colour):
    edge = ((-26, -half, True), (-31, 0, False), (-26, half, True), (3, half, True), (-1, 0, False),
            (3, -half, True))
    places = [(end + heading * complex(x, y), corner) for x, y, corner in edge]
    return cel([(z.real, z.imag, corner) for z, corner in places], colour, depth=6)


def _arm(look, arm, side):
    """The layers of an arm: behind the torso, before it, and the hand."""
    build, outfit, skin = look.build, look.outfit, look.face.skin
    shoulder = complex(side * build.shoulder[0], build.shoulder[1])
    elbow, wrist = complex(*arm.elbow), complex(*arm.wrist)
    cloth, length, ease = outfit.sleeve or outfit.top, outfit.sleeve_length, outfit.sleeve_ease
    upper, middle, lower = build.arm

    # The sleeve ends on the forearm or on the upper arm
    if length > 0.5:
        past_elbow = (middle + ease) / 2 + 4
        start, end = elbow, elbow + (wrist - elbow) * max(length * 2 - 1.04, past_elbow / abs(wrist - elbow))
        joints, opening = [shoulder, elbow, end], middle + (lower - middle) * (length * 2 - 1) + ease
        widths = [upper, middle + ease * 0.7, opening]
    else:
        start, end = shoulder, shoulder + (elbow - shoulder) * length * 2
        joints, opening = [shoulder, end], upper + ease / 2
        widths = [upper, opening]
    sleeve = _tube(joints, widths, cloth, shaded(cloth), inked(cloth))
    bare = _tube([shoulder, elbow, wrist], [upper - 14, middle - 4, lower - 2], skin, skin_shadow(skin),
                 skin_line(skin))
    heading = (end - start) / abs(end - start)
    cuff = _cuff(end, heading, opening / 2 + 3, outfit.cuff or cloth)
    fold = [elbow + (wrist - elbow) * t + heading * 1j * offset
            for t, offset in ((0.1, -24), (0.2, 0), (0.22, 22))]
    crease = stroke([(z.real, z.imag) for z in fold], inked(cloth), 3, 0.45)
    rear = [bare[0], sleeve[0], cuff]
    joint = oval(wrist.real, wrist.imag, lower / 2 - 1)
    fore = [line(joint, skin_line(skin), 2 * LINE_WIDTH), bare[1], fill(joint, skin),
            length > 0.5 and [sleeve[1], crease, cuff]]
    hand = arm.hand and group(hands.draw(arm.hand, outfit.gloves or skin), at=arm.wrist, scale=build.hand,
                              angle=math.degrees(cmath.phase(wrist - elbow)) + 90 + arm.bend, flip=arm.flip)
    return rear, fore, hand


def _trunk(look, arms):
    build, outfit, skin = look.build, look.outfit, look.face.skin
    torso, w = path(symmetric(build.torso)), build.neck
    neck = symmetric([(0, 60, True), (w + 2, 60, True), (w, 135), (w + 9, 162, True), (0, 190)])
    chest = symmetric(outfit.neckline)
    collarbones = both_sides(stroke("14,206 36,198 70,198", skin_line(skin), 2.2, 0.5))
    return [
        cel(symmetric(build.legs), outfit.legs, depth=26),
        cel(torso, outfit.top, outfit.pattern,
            fill(chest, skin), inside(chest, collarbones), line(path(chest), inked(outfit.top)), depth=20),
        # The neck, with the chin's shadow on it
        fill(neck, skin), inside(neck, fill("-70,50* 70,50* 70,150 14,174 -70,122*", skin_shadow(skin))),
        both_sides(line([(w + 2, 60), (w, 135), (w + 9, 162)], skin_line(skin))),
        outfit.over,
        # Folds, and the shadows of the forearms
        inside(torso, both_sides([stroke(fold, CAST_SHADOW, 9, 0.16) for fold in build.folds]),
               group([line([arm.elbow, arm.wrist], CAST_SHADOW, build.arm[1], 0.18) for arm in arms],
                     at=(8, 22))),
    ]


def _head(look, mood, turn):
    face, hair = look.face, look.hair
    brows = faces.brows(face, mood, turn, mix(inked(hair.colour), hair.colour, 0.3))
    swing = (turn * 9, 0)
    return [
        faces.ears(face, turn),
        faces.features(face, mood, turn, group(hairs.shadow(hair, skin_shadow(face.skin)), at=swing)),
        brows, group(face.glasses, at=(turn * 20, 0)), group(hairs.front(hair), at=swing),
        group(brows, opacity=0.45), group(face.scar, at=(turn * 18, 0)), group(hair.worn, at=swing),
    ]


def figure(look, mood=Mood(), *, left=None, right=None, turn=0, tilt=0, behind="", held="", front=""):
    """A person, with `left` and `right` the arms as the viewer sees them.

    The head turns by `turn` (-1..1) and tilts by `tilt` degrees. `held` lies between the arms and the hands.
    """
    arms = left or hanging(look.build, -1), right or hanging(look.build, 1)
    rears, fores, palms = zip(_arm(look, arms[0], -1), _arm(look, arms[1], 1))

    pivot, head_scale = look.build.head

    def tilted(*parts):
        return group(group(parts, at=(0, -100)), at=(0, pivot), angle=tilt, scale=head_scale)

    def sloped(*parts):
        """The shoulders slope against the head, which keeps a pose from looking stiff."""
        return svg.group(parts, transform=f"skewY({-tilt * 0.4:.1f})")

    return [behind, tilted(hairs.back(look.hair)), sloped(rears, _trunk(look, arms)),
            tilted(_head(look, mood, turn)), sloped(fores, held, palms), front]


def staged(*parts, at, scale=1, lean=0, tint=WHITE, rim=WHITE, rim_from=(-1, -1)):
    """A figure set in a scene: under light of the scene's `tint`, edged with light from behind."""
    r, g, b = (f"{value / 255:.3f}" for value in channels(tint))
    steps = (f'<feColorMatrix values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0" result="lit"/>'
             f'<feOffset dx="{-3 * rim_from[0]}" dy="{-2 * rim_from[1]}" result="within"/>'
             f'<feOffset dx="{-7 * rim_from[0]}" dy="{-4 * rim_from[1]}" result="core"/>'
             f'<feFlood flood-color="{rim}" flood-opacity="0.5"/><feComposite in2="within" operator="in"/>'
             '<feComposite in2="core" operator="out"/><feComposite in2="lit" operator="atop"/>')
    name = name_for(steps)
    return (f'<filter id="{name}" color-interpolation-filters="sRGB" filterUnits="userSpaceOnUse" '
            f'x="-20" y="-20" width="940" height="1832">{steps}</filter>'
            f'<g filter="url(#{name})">{group(parts, at=at, scale=scale, angle=lean)}</g>')


def shirt_collar(colour, build=WOMAN):
    w = build.neck
    return both_sides(flat([(w + 2, 140, True), (w + 26, 176), (w + 30, 232, True), (0, 208, True),
                            (w - 8, 180)],
                           colour))


def open_front(colour, *details, gap=60, hem=840):
    """The two halves of a man's jacket or cardigan, worn open."""
    half = f"56,158* 116,198 196,232* 186,340 176,480 162,640 178,{hem}* {gap},{hem + 10}* {gap},480 62,300"
    return both_sides(cel(half, colour, details, depth=14))


def buttons(x, heights, colour, radius=7):
    return [flat(oval(x, y, radius), colour) for y in heights]
