"""Shuji Sakaki, the noodle cook."""

from dataclasses import replace

from .. import hands
from ..camera import blurred, distant, lit_by, staged
from ..face import BROAD_NOSE, HEAVY, HOODED, SQUARE, WARM, Beard, Face, Mood
from ..figure import MAN, Look, Outfit, figure, on_hip
from ..hair import CLOSE_CAP, Hair, lock, mass
from ..limbs import Arm
from ..pen import (WHITE, both_sides, box, cel, cord, fill, flat, glow, group, line, oval, polar, rect,
                   shaded, stroke, symmetric)
from ..props import handwriting, mug
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, WIDTH, counter, lantern, ledge, motes, pendant, scatter,
                       steam, tiling, vignette)

COLOUR, DEEP = "#e0644c", "#301614"
WALL_CENTRE = 400
BLACK, LACQUER = "#2c2a34", "#c83c34"

TOWEL = [cel("104,-70* 150,-60 168,-10* 126,-24", WHITE, depth=6),
         cel("104,-76* 150,-110 178,-92* 146,-66", WHITE, depth=6),
         cel("-108,-44* -110,-104* 0,-136 110,-104* 108,-44* 0,-72", WHITE,
             line("-110,-64 0,-92 110,-64", "#3c5c9c", 5),
             stroke("-80,-102 0,-116 90,-84", shaded(WHITE), 6))]
HAIR = Hair(BLACK, shine="#6a7090", worn=TOWEL,
            front=[mass(CLOSE_CAP),
                   *[lock([polar(bearing, 100, 0, -30), polar(bearing + 12, 146, 0, -30)], 30)
                     for bearing in (-52, 44, -36, 28, -20, 12, -4)]])
APRON = [cel(symmetric("0,660* 156,650* 186,1300* 0,1300*"), "#30406c", depth=24),
         cord("-152,660 0,678 152,660", WHITE, 14)]
OUTFIT = Outfit("#34323e", BLACK, sleeve_length=0.26, neckline="0,160* 60,164* 46,204 0,220", over=APRON)
FACE = Face(SQUARE, WARM, "#6a4430", 11.5, 3, nose=BROAD_NOSE, brow=12, beard=Beard(BLACK, stubble=0.7),
            eyes=HOODED, brow_shape=HEAVY, eye_gap=51, mouth_width=0.86, lower_lip=1.3, age=0.45, cheekbones=0.6)
LOOK = Look(MAN, FACE, HAIR, OUTFIT)
MOOD = Mood(mouth="wry", brows=-4, quirk=8, blush=0.05)


def bowl(colour=LACQUER):
    return [flat(box(-50, 80, 100, 24, 6), colour),
            cel("-150,0* 150,0* 110,62 0,94 -110,62", colour,
                line("-150,24 0,50 150,24", "#fff0d8", 9, dash="16 9"), depth=20)]


def noodles():
    toppings = [
        [cord([(x, 26), (x + 4, 6), (x + 22, -10), (x + 50, -20)], "#ffe9a0", 4.5)
         for x in range(-64, 16, 8)],
        [flat(oval(x, y, 40, 17), "#e8b094", line(oval(x, y, 24, 9), "#fbe0cc", 4))
         for x, y in ((58, -10), (80, 4))],
        flat(oval(-84, 2, 30, 17), WHITE), fill(oval(-84, 1, 16, 9), "#ff9d2b"),
        [line(oval(x, y, 5, 3), "#4ca84c", 3) for x, y, _ in scatter(12, (-24, -6, 30, 22))]]
    return [bowl("#3c78b4"), flat(oval(0, 0, 150, 42), "#fff6e8"), fill(oval(0, 3, 134, 32), "#e0a044"),
            flat("-76,-14* -92,-66* -40,-76* -26,-22*", "#2c4434"), toppings]


def shop():
    menu = [[flat(box(x, 250, 62, 190, 4), "#f2dcae"),
             group(handwriting(0, 0, 140, 1), at=(x + 30, 274), angle=90)]
            for x in range(300, 900, 84)]
    return [tiling(EVERYWHERE, (900, 92), ("#7a4830", "#6c3e2c", "#845034"), "#44261e"), menu,
            [[group(bowl(), at=(x, 716 - i * 22), scale=0.42) for i in range(3)] for x in (90, 660, 810)],
            ledge(760, "#b87c48"),
            tiling((0, 1000, WIDTH, HEIGHT), (75, 75), ("#c8c0b0", "#b8b4a8"), "#8a8078")]


def setting():
    """The shop in business: curtain, red lantern and steaming pots."""
    curtain = [[rect(x, 0, 174, 190, LACQUER), line(oval(x + 87, 100, 40), "#fff0d8", 8)]
               for x in range(3, 900, 180)]
    pots = [[cel(box(x, 1130, 260, 330, 14), "#b8c0cc", depth=44),
             flat(box(x - 12, 1118, 284, 22, 10), "#d8dee8"),
             steam(x + 130, 1110, 620, 60, 0.26)] for x in (-50, 680)]
    return [shop(), curtain, line("130,190 130,420", BLACK, 5), lantern(130, 540, 2.3), pots,
            glow(450, 620, 560, "#ffb060", 0.35)]


def portrait():
    ladle = [cord("-40,56 150,-210", "#c8d0dc", 12),
             cel(oval(172, -244, 50, 44), "#d8dee8", fill(oval(176, -242, 39, 33), "#98a2b4"))]
    shuji = figure(LOOK, MOOD, turn=-0.45, tilt=-6, left=on_hip(MAN, -1),
                   right=Arm((236, 580), (130, 440), hands.FIST, bend=-12, flip=True, holds=ladle))
    return [setting(), staged(shuji, at=(440, 645), scale=1.02, rim="#ff9a70"), counter(1500, "#c88c50"),
            steam(120, 1500, 500, 50, 0.2), vignette(DEEP)]


def gift():
    """After closing: your bowl steams before you, and he leans on the counter to watch you eat."""
    off_duty = replace(LOOK, hair=replace(HAIR, worn=""), outfit=replace(OUTFIT, over=[APRON, both_sides(
        cel("48,150* 104,180 124,420* 60,426* 56,250", WHITE, rect(40, 380, 100, 8, "#3c5c9c")))]))
    shuji = figure(off_duty, Mood(mouth="smirk", lids=0.1, brows=5, cheer=0.5, gaze=(0, 1), blush=0.55),
                   turn=0.3,
                   tilt=-13, slope=-6, stoop=26, left=Arm((-200, 470), (-124, 226), hands.FIST, bend=0),
                   right=Arm((250, 440), (60, 440), hands.GRIP, flip=True),
                   lap=group(counter(0, "#c88c50", 860), at=(-490, 430), scale=1.15))
    chopsticks = [cord(stick, LACQUER, 13) for stick in ("170,950 740,890", "174,986 744,914")]
    return [
        distant(4, shop(), rect(*EVERYWHERE, "#180c24", 0.68), glow(560, 400, 640, "#ffa850", 0.6),
                pendant(700, 170, "#30406c")),
        staged(shuji, at=(440, 290), scale=0.84, tint="#ffeedc", rim=LAMPLIGHT, rim_from=(1, -1),
               backlight=0.5),
        glow(450, 860, 280, "#3a1810", 0.9, squash=0.2), group(noodles(), at=(450, 690), scale=1.6),
        group(mug("#7f9c78", "#b8c060"), at=(700, 1360), scale=1.7),
        flat(box(250, 924, 40, 76, 16), WHITE), chopsticks, lit_by(500, 660, 600, "#ffc878", 0.5),
        blurred(6, steam(680, 660, 520, 40, 0.35)), motes(14, (620, 300, 900, 900), LAMPLIGHT),
        vignette(DEEP),
    ]
