"""Yota Morishita, the postman."""

from dataclasses import replace

from .. import hands
from ..camera import blurred, canted, staged
from ..face import DOE, FAIR, HIGH_ARCH, SNUB_NOSE, SOFT_ROUND, Face, Mood
from ..figure import MAN, Look, Outfit, buttons, figure, shirt_collar
from ..hair import CAP, NAPE, Hair, locks, mass, paired
from ..limbs import Arm
from ..pen import (WHITE, box, cel, cord, dot, fade, fill, flat, group, inked, line, oval, polar, radial,
                   rect, shaded, star, symmetric)
from ..props import GOLD, envelope
from ..scenery import (backdrop, blossom, cloud, foliage, garland, orb, rays, sea, steps, town, twinkles,
                       vignette)

COLOUR, DEEP = "#f89c48", "#3a2438"
WALL_CENTRE = 420
POST_RED, SHIRT, NAVY = "#dc3c34", "#a8d0f0", "#30447c"
HEART_SEAL = symmetric("0,2* 12,-8 23,3 0,32*")

BACKWARDS_CAP = [cel(symmetric("0,-190 100,-150 118,-70* 46,-104* 30,-142 0,-152"), NAVY),
                 cord("-46,-108 0,-114 46,-108", POST_RED, 9), flat(oval(0, -190, 12, 7), POST_RED)]
HAIR = Hair(
    "#ec8c3c", shine="#ffd898",
    back=[NAPE, *paired(46, "84,-90 128,-56 160,-62", "84,-60 122,-6 154,4", "76,-10 108,48 136,56")],
    front=[mass(CAP), *paired(34, "84,-100 108,-30 98,34"),
           *locks(40, "20,-150 -40,-166 -96,-150", "-10,-150 50,-166 100,-140"),
           *locks(46, "20,-140 72,-84 104,-26", "-20,-140 -72,-84 -100,-20", "10,-140 42,-84 50,-30",
                  "-10,-140 -36,-84 -56,-36", "0,-140 4,-80 -8,-24")],
    worn=BACKWARDS_CAP, worn_behind=cel("60,-130* 150,-124 186,-92 160,-74 100,-76*", POST_RED))

SATCHEL = [flat("-146,210* -112,196* 20,440 170,690* 136,706* -14,456", POST_RED),
           group(group(envelope(), at=(0, -90), scale=0.7, angle=-14),
                 cel(box(-130, -90, 260, 200, 26), POST_RED, depth=18),
                 cel("-134,-92* 134,-92* 126,10 0,36 -126,10", "#ec5444"),
                 flat(box(-18, 10, 36, 44, 6), GOLD), at=(150, 760), angle=-8)]
OUTFIT = Outfit(SHIRT, NAVY, sleeve_length=0.3, cuff=NAVY,
                over=[line("0,210 0,812", inked(SHIRT)), buttons(12, range(270, 800, 90), WHITE, 6),
                      shirt_collar(WHITE, MAN),
                      flat(box(56, 330, 86, 86, 8), SHIRT, rect(56, 330, 86, 22, NAVY)), SATCHEL])
LOOK = Look(MAN, Face(SOFT_ROUND, FAIR, "#7aa034", 17.5, 0, nose=SNUB_NOSE, brow=6.5, snaggletooth=True, eyes=DOE,
                      brow_shape=HIGH_ARCH, eye_gap=47, mouth_width=0.9, lower_lip=0.5), HAIR,
            OUTFIT)
MOOD = Mood(mouth="beam", brows=4, quirk=3, blush=0.3)


def laundry(x, y, i):
    colour = (WHITE, "#ffd0d0", "#fff0a8", "#b8e4d8")[i % 4]
    shirt = "-26,0* 26,0* 62,26* 48,50* 34,40* 36,112* -34,112* -34,40* -48,50* -62,26*"
    return group(cel(box(-42, 0, 84, 140, 3) if i % 2 else shirt, colour), at=(x, y), angle=-7)


def morning_glory(x, y, radius, colour):
    return [blossom(x, y, radius, colour), dot(x, y, radius * 0.9, radial(WHITE, colour, colour)),
            fill(star(x, y, radius * 0.86, 5, 0.14), WHITE, 0.7), dot(x, y, radius * 0.12, "#ffe07a")]


def setting():
    """A lane between shuttered houses, hung with washing."""
    walls = [("0,60* 230,330* 230,1180* 0,1420*", "#fbe0b4"),
             ("900,20* 680,330* 680,1180* 900,1420*", "#e8b4a0")]
    shutters = [flat([(x, y, True), (x + 90 * side, y + lean, True),
                      (x + 90 * side, y + 150 + lean / 2, True),
                      (x, y + 180, True)], "#4f98a0") for x, side in ((60, 1), (840, -1))
                for y, lean in ((400, 50), (760, 10))]
    return [
        backdrop("#4ca4ec", "#b4e8fc", "#fcfcec", until=900), cloud(470, 760, 1.4),
        sea(840, "#4cb8e0", "#2c84c4"),
        town(14, (240, 1000, 680, 1120), 0.9, "#d8ecf4", 0.3), steps(1150, "#f0e0c8"),
        [[fill(wall, fade(colour, shaded(colour, 0.25))), line(" ".join(wall.split()[:2]), "#c85c44", 36)]
         for wall, colour in walls],
        shutters, garland((60, 170), (850, 140), 70, 6, laundry),
        garland((200, 400), (710, 420), 40, 4, laundry),
        [[foliage(x, 1300, 110, "#5cac58"), cel(box(x - 70, 1370, 140, 120, 16), "#d47c54")]
         for x in (60, 850)],
    ]


def portrait():
    letter = group(envelope(wax="#4f98a0"), at=(-10, -34), angle=-12, scale=0.8)
    yota = figure(LOOK, MOOD, turn=-0.3, tilt=-8,
                  left=Arm((-220, 540), (-262, 310), hands.HOLD, flip=True, holds=letter),
                  right=Arm((240, 590), (70, 500), hands.GRIP, bend=6, flip=True))
    return [setting(), staged(yota, at=(490, 680), scale=0.98, lean=3), vignette(DEEP, 0.3)]


def gift():
    """At the top step, among morning glories, he thrusts a letter of his own at you and dares one look."""
    letter = group(envelope(HEART_SEAL), at=(56, -34), scale=1.08, angle=-16)
    yota = figure(replace(LOOK, hair=replace(HAIR, worn="", worn_behind="")),
                  Mood("wink", "soft", brows=9, gaze=(0, 1), blush=0.95), turn=-0.3, tilt=-4, slope=-6,
                  stoop=24, left=Arm((-240, 640), (-180, 520), hands.HOLD, bend=-14, near=1.6, holds=letter),
                  right=Arm((280, 90), (80, -10), hands.GRIP, flip=True, away=True))
    petals = ("#5a7cf0", "#a070e8", "#f080c0", "#6ab0f8")
    bowers = ((20, 110, 210), (330, -20, 170), (640, -30, 170), (940, 110, 190), (-50, 520, 170),
              (-20, 860, 130))
    foreground = ((10, 1480, 260), (900, 1330, 230), (240, 1800, 230), (760, 1720, 260))

    def vines(bushes, size):
        return [[foliage(x, y, radius, "#4ca868", 1.3 * size) for x, y, radius in bushes],
                [morning_glory(*polar(i * 67, radius * (0.25 + i * 0.075), x, y), (30 + i % 3 * 8) * size,
                               petals[i % 4])
                 for x, y, radius in bushes for i in range(9)]]

    sky = [backdrop("#6fa4f0", "#c8d4f8", "#fde4e4", "#fff4cc", until=1150),
           cloud(240, 980, 1.6, WHITE, "#f0d0e4"),
           rays(720, 620, range(-120, 200, 32), "#fffbe0", 0.45), orb(720, 620, 44, WHITE, "#ffe9a8"),
           steps(1030, "#f0e0c8", 44)]
    return [
        canted(9, sky), vines(bowers, 1),
        staged(yota, at=(490, 440), scale=1.08, lean=10, tint="#fff8f4", rim="#fff4cc", rim_from=(1, -1),
               backlight=0.6),
        blurred(6, vines(foreground, 1.9)), twinkles(6, (200, 380, 330, 620)),
    ]
