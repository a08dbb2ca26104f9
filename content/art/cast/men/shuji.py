"""Shuji Sakaki, the noodle cook."""

from dataclasses import replace

from .. import hands
from ..face import SQUARE, WARM, Face, Mood
from ..figure import MAN, Arm, Look, Outfit, figure, on_hip, staged
from ..hair import CLOSE_CAP, Hair, lock, mass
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
LOOK = Look(MAN, Face(SQUARE, WARM, "#6a4430", 11.5, 3, brow=12, stubble=0.13), HAIR, OUTFIT)
MOOD = Mood(mouth="level", brows=-3, blush=0.05)


def bowl(colour=LACQUER):
    return [flat(box(-50, 80, 100, 24, 6), colour),
            cel("-150,0* 150,0* 110,62 0,94 -110,62", colour,
                line("-150,24 0,50 150,24", "#fff0d8", 9, dash="16 9"), depth=20)]


def noodles():
    toppings = [
        [line([(x, 22), (x + 16, -4), (x + 50, -20)], "#ffe9a0", 5) for x in range(-70, 10, 11)],
        [flat(oval(x, y, 40, 17), "#e8b094", line(oval(x, y, 24, 9), "#fbe0cc", 4))
         for x, y in ((58, -10), (80, 4))],
        flat(oval(-84, 2, 30, 17), WHITE), fill(oval(-84, 1, 16, 9), "#ff9d2b"),
        [line(oval(x, y, 5, 3), "#4ca84c", 3) for x, y, _ in scatter(12, (-24, -6, 30, 22))]]
    return [bowl("#3c78b4"), flat(oval(0, 0, 150, 42), "#fff6e8"), fill(oval(0, 3, 134, 32), "#e0a044"),
            flat("-66,-20* -78,-84* -14,-92* -6,-26*", "#2c4434"), toppings, steam(84, -30, 150, 16, 0.4)]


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
    return [shop(), curtain, line("130,190 130,300", BLACK, 5), lantern(130, 420, 2.3), pots,
            glow(450, 620, 560, "#ffb060", 0.35)]


def portrait():
    ladle = [cord("150,560 250,130", "#c8d0dc", 13),
             cel(oval(262, 84, 54, 48), "#d8dee8", fill(oval(266, 86, 42, 36), "#98a2b4"))]
    shuji = figure(LOOK, MOOD, turn=-0.3, tilt=-3, left=on_hip(MAN, -1),
                   right=Arm((280, 580), (232, 470), hands.GRIP, bend=-34, flip=True), held=ladle)
    return [setting(), staged(shuji, at=(440, 600), scale=1.06, rim="#ff9a70"), counter(1500, "#c88c50"),
            steam(120, 1500, 500, 50, 0.2), vignette(DEEP)]


def gift():
    """After closing, under one lamp, with the bowl kept for one guest."""
    off_duty = replace(LOOK, hair=replace(HAIR, worn=""), outfit=replace(OUTFIT, over=[APRON, both_sides(
        cel("48,150* 104,180 124,420* 60,426* 56,250", WHITE, rect(40, 380, 100, 8, "#3c5c9c")))]))
    shuji = figure(off_duty, Mood(mouth="smirk", lids=0.1, brows=4, gaze=(-4, 0), blush=0.55), turn=0.55,
                   tilt=7,
                   left=Arm((-250, 570), (-160, 480), hands.CUP, bend=-40, flip=True),
                   right=Arm((270, 570), (206, 480), hands.CUP, bend=32),
                   held=group(noodles(), at=(26, 290), scale=1.15))
    chopsticks = [cord(stick, LACQUER, 9) for stick in ("250,1480 640,1440", "252,1506 642,1456")]
    return [
        shop(), rect(*EVERYWHERE, "#180c24", 0.68), glow(450, 640, 640, "#ffa850", 0.6),
        pendant(450, 200, "#30406c"),
        staged(shuji, at=(410, 570), scale=1.2, lean=2, tint="#ffeedc", rim=LAMPLIGHT, rim_from=(1, -1)),
        counter(1320, "#c88c50", 300), glow(450, 1440, 460, LAMPLIGHT, 0.5, squash=0.3),
        flat(box(540, 1436, 30, 56, 12), WHITE),
        chopsticks, group(mug("#7f9c78", "#b8c060"), at=(130, 1420), scale=1.1),
        motes(14, (620, 300, 900, 900), LAMPLIGHT),
        vignette(DEEP),
    ]
