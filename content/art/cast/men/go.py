"""Go Iwase, the firefighter."""

from dataclasses import replace

from .. import hands
from ..face import SQUARE, Face, Mood
from ..figure import GIANT, Arm, Look, Outfit, buttons, figure, open_front, shirt_collar, staged
from ..hair import Hair, mass
from ..pen import (WHITE, both_sides, box, cel, cord, fade, fill, flat, glow, group, inked, line, oval,
                   points, rect, ribbon, star, stretched, stroke, symmetric)
from ..props import GOLD
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, WIDTH, backdrop, band, land, motes, orb, tiling, town,
                       vignette)

COLOUR, DEEP = "#f07850", "#34181c"
WALL_CENTRE = 1090
RESCUE, ENGINE, WOOL, SILVER = "#f8782c", "#dc3034", "#dc3848", "#e4eaf0"

HAIR = Hair("#3c3238", shine="#4c4248",
            front=[mass(symmetric("0,-158 62,-150 98,-104 101,-8* 92,18* 87,-40* 74,-58* 70,-96* 0,-92"))])
# The rescue suit: reflective band, chest pockets, belt
OUTFIT = Outfit(
    RESCUE, RESCUE, cuff=SILVER, neckline="0,150* 62,150* 0,200*",
    pattern=[rect(-240, 440, 480, 44, SILVER), rect(-240, 454, 480, 16, "#f8e04c")],
    over=[flat("-60,170* 0,196 60,170* 0,280*", "#283454"), line("0,280 0,812", inked(RESCUE), 4),
          shirt_collar(RESCUE, GIANT),
          both_sides(flat(box(60, 310, 110, 104, 8), RESCUE, flat(box(58, 308, 114, 34), "#e06420"))),
          flat(box(-186, 700, 372, 56, 6), "#283454"), flat(box(-36, 694, 72, 68, 8), SILVER)])
SCAR = stroke("66,-52 61,-30 59,-14", "#f8dcc8", 7)
LOOK = Look(GIANT, Face(SQUARE, "#dca478", "#5a3c2c", 12.5, 1, brow=13, scar=SCAR), HAIR, OUTFIT)
MOOD = Mood(mouth="grin", brows=-2)


def knitted(curve, width):
    stitches = [line([(x + shift * width, y + shift * 8) for x, y, _ in points(curve)], "#f4747c", width / 12,
                     dash="9 7")
                for shift in (-0.3, -0.1, 0.1, 0.3)]
    return cel(ribbon(curve, width, width), WOOL, stitches, depth=12)


def bollard(x, y, colour):
    """Dressed for the cold by somebody."""
    stripes = [line([(at, top + at // 20 % 2 * 14, True) for at in range(-80, 81, 20)], WHITE, 8)
               for top in (40, 110)]
    return group(cel(box(-54, 60, 108, 300, 10), "#4a5064"),
                 cel(box(-64, -20, 128, 190, 50), colour, stripes),
                 flat(oval(0, -34, 24), WHITE), at=(x, y))


def engine():
    lamps = both_sides(flat(box(250, 250, 130, 70, 18), SILVER), orb(316, 285, 24, "#fffbe6", LAMPLIGHT),
                       glow(250, -340, 200, "#ff4c4c", 0.7), flat(box(150, -366, 200, 52, 22), "#ff6c5c"))
    return [both_sides(rect(250, 440, 140, 190, "#28242c", radius=30)),
            cel(box(-420, -320, 840, 780, 70), ENGINE, rect(-420, 110, 840, 34, WHITE), depth=30),
            flat(box(-372, -250, 744, 310, 36), "#6c9cbc", [line([(x, 80), (x + 200, -270)], WHITE, 50, 0.25)
                                                            for x in (-400, 160)]),
            [rect(-200, y, 400, 14, "#40242c", radius=7) for y in range(200, 350, 30)], lamps,
            cel(box(-440, 400, 880, 80, 20), SILVER)]


def setting():
    """The station, its shutter up and the engine ready."""
    return [tiling(EVERYWHERE, (110, 48), ("#c88c70", "#bc7c64", "#d49c7c"), "#e4ccb4", stagger=0.5),
            rect(0, 200, WIDTH, 1300, "#3c303c"),
            tiling((0, 130, WIDTH, 300), (900, 34), ("#c4ccd4",), "#8a94a0"),
            band(1380, HEIGHT, "#8a8890", "#b8b4b4"), group(engine(), at=(450, 820)),
            bollard(80, 1520, "#58b8c8")]


def portrait():
    helmet = [cel("-110,30* -84,-70 0,-104 84,-70 110,30*", WHITE, rect(-120, -6, 240, 16, ENGINE), depth=16),
              cel(box(-130, 24, 260, 24, 12), WHITE, depth=4), flat(star(0, -48, 24), GOLD)]
    go = figure(LOOK, MOOD, turn=0.2, tilt=-2,
                left=Arm((-340, 250), (-250, 30), hands.CUP, bend=32, flip=True),
                right=Arm((300, 590), (200, 720), hands.REST, bend=40, flip=True),
                held=group(helmet, at=(170, 640), angle=8))
    return [setting(), staged(go, at=(480, 590), scale=1.04, rim="#ffc0a8"), vignette(DEEP, 0.45)]


def gift():
    """In the first snow, holding out the long red scarf."""
    coat = Outfit("#f0e4d0", "#3a3c50", sleeve="#4c6090", sleeve_ease=18, neckline="0,150* 50,150* 0,160*",
                  over=[cel("-62,140* 0,160 62,140* 70,200* 0,220 -70,200*", "#f0e4d0"),
                        stretched(1.15, open_front("#3c4c74", buttons(70, (460, 580, 700), "#c8a070", 11),
                                                   gap=40, hem=1100))])
    scarf = [knitted("-190,330 -150,600 -170,940", 104), knitted("190,330 146,560 160,820", 104),
             [cord([(x + i * 17, y), (x + i * 18, y + 54)], WOOL, 8) for x, y in ((-214, 938), (118, 818))
              for i in range(6)],
             cel(ribbon("-260,320 -130,356 0,376 130,356 260,320", 104, 124, 104), WOOL,
                 [line([(-270, y), (0, y + 56), (270, y)], "#f4747c", 9, dash="9 7")
                  for y in (286, 310, 334, 358)])]
    go = figure(replace(LOOK, outfit=coat), Mood(mouth="smile", brows=9, gaze=(4, 0), blush=0.85), turn=-0.45,
                tilt=-7,
                left=Arm((-310, 600), (-244, 450), hands.GRIP, bend=2),
                right=Arm((310, 600), (244, 450), hands.GRIP, bend=-2, flip=True),
                held=scarf)
    street_lamp = [rect(122, 330, 16, 1100, "#242844"), orb(130, 290, 40, "#fffbe6", "#ffc878"),
                   fill("70,256* 130,206* 190,256*", WHITE)]
    return [
        backdrop("#242c68", "#5c68b0", "#d8b8d0", until=1050), land("0,900* 400,820 900,700*", "#7c84bc"),
        town(50, (0, 900, 900, 1300), 1, "#8c90c8", 0.65, lit=True),
        land("0,1380* 450,1350 900,1390*", fade("#eef0ff", "#a8b0e0")),
        motes(110, EVERYWHERE, WHITE, 13), street_lamp, bollard(60, 1450, "#f0b44c"),
        bollard(850, 1470, "#58b8c8"),
        staged(go, at=(460, 570), scale=1.12, lean=-2, tint="#f8f2fc", rim="#ffe4b0"),
        motes(40, (0, 1000, 900, 1792), WHITE, 18),
    ]
