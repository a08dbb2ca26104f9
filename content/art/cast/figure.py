"""A whole person in a pose, in the face's coordinates: shoulders near y 220, waist 600, knees 1400."""

import math
from dataclasses import dataclass, replace
from typing import NamedTuple

import svg

from . import face as faces, hair as hairs, hands
from .face import Face, Mood, skin_line, skin_shadow
from .hair import Hair
from .limbs import Arm, Sleeve, draw_arm, draw_leg
from .pen import (both_sides, cel, fill, flat, group, inked, inside, line, mix, oval, path, stretched, stroke,
                  symmetric)

CAST_SHADOW = "#3a2060"


class Build(NamedTuple):
    torso: str  # the right half, from the neck to the hem
    legs: str
    neck: float  # half its width
    shoulder: tuple  # the joint
    arm: tuple  # widths at the shoulder and the elbow
    leg: tuple  # widths at the hip, the knee and the ankle
    hand: float  # its scale
    head: tuple  # the y of the pivot that it tilts about, and its scale
    folds: tuple


WOMAN = Build("0,160* 42,160* 90,196 142,222* 136,310 148,390 132,480 116,590 146,700 166,770* 0,782",
              "0,700* 138,700* 168,820 166,1000 124,1400 104,1900* 30,1900* 26,1350 14,1080 0,920*",
              34, (128, 262), (84, 66), (160, 108, 76), 0.96, (108, 1.07),
              ("138,410 108,446 66,452", "118,560 92,590 60,604"))
MAN = Build("0,160* 54,160* 112,204 178,238* 176,340 164,480 144,640 160,800* 0,814",
            "0,700* 140,700* 168,860 170,1060 152,1450 136,1950* 44,1950* 36,1400 0,970*",
            45, (160, 286), (102, 80), (170, 124, 92), 1.12, (100, 1.08),
            ("172,370 148,460 112,550", "144,640 116,676 60,700"))
GIANT = MAN._replace(torso="0,150* 62,150* 134,196 208,236* 208,350 198,490 178,650 186,800* 0,814",
                     neck=56, shoulder=(186, 295), arm=(126, 98), hand=1.26, head=(96, 1.08))
SEATED_BODY = symmetric("0,0* 300,0* 300,720* 160,800* 130,856 0,872")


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
    shoes: str = "#5a4048"


@dataclass(frozen=True)
class Look:
    build: Build
    face: Face
    hair: Hair
    outfit: Outfit


def hanging(build, side):
    x = build.shoulder[0]
    return Arm((side * (x + 40), 550), (side * (x + 70), 800), hands.CUP, bend=side * 2, flip=side > 0)


def on_hip(build, side):
    x = build.shoulder[0]
    return Arm((side * (x + 140), 490), (side * (x + 34), 650), hands.GRIP, bend=side * 22, flip=side < 0)


def _arm(look, arm, shoulder):
    outfit = look.outfit
    cloth = outfit.sleeve or outfit.top
    sleeve = Sleeve(cloth, outfit.cuff or cloth, outfit.sleeve_length, outfit.sleeve_ease)
    return draw_arm(arm, shoulder, look.build.arm, look.build.hand, sleeve, look.face.skin, outfit.gloves)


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
               group([line([arm.elbow, arm.wrist], CAST_SHADOW, build.arm[1], 0.18) for arm in arms
                      if not arm.away], at=(8, 22))),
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


def figure(look, mood=Mood(), *, left=None, right=None, legs=(), turn=0, tilt=0, slope=None, twist=0, stoop=0,
           behind="", lap="", held="", front=""):
    """A person, with `left` and `right` the arms as the viewer sees them; seated, if given `legs`.

    The head turns by `turn` (-1..1), tilts by `tilt` degrees and sinks by `stoop`. The shoulders fall to the
    right by `slope` degrees, against the head unless told otherwise, and `twist` (0..1) turns the body aside.
    `lap` lies between the body and the forearms, and `held` between the forearms and the hands.
    """
    build, outfit = look.build, look.outfit
    slope = -tilt * 0.6 if slope is None else slope
    breadth = 1 - 0.3 * twist
    reach = build.shoulder[0] * breadth * complex(1, math.tan(math.radians(slope)))
    arms = left or hanging(build, -1), right or hanging(build, 1)
    rears, fores, palms = zip(*(_arm(look, arm, side * reach + build.shoulder[1] * 1j)
                                for arm, side in zip(arms, (-1, 1))))
    trunk = svg.group(stretched(breadth, _trunk(look, arms)), transform=f"skewY({slope:.1f})")
    if legs:
        trunk = [inside(SEATED_BODY, trunk),
                 [draw_leg(leg, complex(leg.hip * breadth, 790), build.leg, outfit.legs, outfit.shoes,
                           look.face.skin) for leg in legs]]
    pivot, head_scale = build.head

    def tilted(*parts):
        return group(group(parts, at=(0, -100)), at=(0, pivot + stoop), angle=tilt, scale=head_scale)

    return [behind, tilted(hairs.back(look.hair)), rears, trunk, lap, tilted(_head(look, mood, turn)),
            fores, held, palms, front]


def from_behind(look, *details):
    """The same person with their back to the viewer, and so with nothing of their clothes' front."""
    outfit = look.outfit
    spine = stroke("4,270 12,440 2,640", CAST_SHADOW, 12, 0.16)
    collar = cel(symmetric([(0, 148), (look.build.neck + 8, 136, True), (look.build.neck + 24, 180, True),
                            (0, 196)]), outfit.cuff or outfit.top, depth=6)
    return replace(look, build=look.build._replace(folds=("112,290 70,330 62,400",)),
                   outfit=replace(outfit, neckline="0,160* 40,160* 0,170*", over=[spine, collar, details]))


def shirt_collar(colour, build=WOMAN):
    w = build.neck
    return both_sides(flat([(w + 2, 140, True), (w + 26, 176), (w + 30, 232, True), (0, 208, True),
                            (w - 8, 180)],
                           colour))


def open_front(colour, *details, gap=60, hem=840):
    """The two halves of a man's jacket or cardigan, worn open."""
    half = f"56,158* 112,202 180,238* 180,340 170,480 158,640 174,{hem}* {gap},{hem + 10}* {gap},480 62,300"
    return both_sides(cel(half, colour, details, depth=14))


def buttons(x, heights, colour, radius=7):
    return [flat(oval(x, y, radius), colour) for y in heights]
