"""Go Iwase, the firefighter."""

from dataclasses import replace

from .. import hands
from ..camera import blurred, canted, distant, lit_by, staged
from ..face import ALMOND, BROAD_NOSE, HEAVY, SQUARE, Face, Mood
from ..figure import GIANT, Look, Outfit, buttons, figure, open_front, shirt_collar
from ..hair import Hair, mass
from ..limbs import Arm, players_arm
from ..pen import (WHITE, banks, both_sides, box, cel, dot, fade, fill, flat, glow, group, inked, line, oval,
                   polyline, rect, ribbon, star, stretched, stroke, symmetric)
from ..props import GOLD
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, WIDTH, backdrop, band, land, motes, orb, scatter,
                       tiling, town, vignette)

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
LOOK = Look(GIANT, Face(SQUARE, "#dca478", "#5a3c2c", 13, -1, 0.9, nose=BROAD_NOSE, brow=13, scar=SCAR,
                        eyes=ALMOND, brow_shape=HEAVY, eye_gap=53, mouth_width=1.16, lower_lip=1.4, cheekbones=0.5,
                        cleft=True, age=0.25),
            HAIR, OUTFIT)
MOOD = Mood(mouth="beam", brows=-4, cheer=0.3, blush=0.3)


def knitted(curve, *widths):
    """A length of scarf, its stitches growing with its width."""
    stitches = []
    for left, right in list(zip(*banks(curve, widths)))[:-1]:
        across = (right - left) / 6
        for column in range(6):
            middle = left + across * (column + 0.5)
            vee = (middle - across * 0.36, middle - across * 0.5j, middle + across * 0.36)
            stitches.append(line(polyline(vee), "#f4747c", abs(across) * 0.2))
    return cel(ribbon(curve, *widths), WOOL, stitches, depth=12)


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
                left=Arm((-350, 290), (-250, 60), hands.CUP, bend=20, flip=True),
                right=Arm((296, 570), (200, 720), hands.REST, bend=40, flip=True),
                lap=group(helmet, at=(150, 640), angle=8))
    return [setting(), staged(go, at=(480, 650), scale=1, rim="#ffc0a8"), vignette(DEEP, 0.45)]


def gift():
    """First snow, and he stoops to wind the scarf round you: it is long enough for two."""
    coat = Outfit("#f0e4d0", "#3a3c50", sleeve="#4c6090", sleeve_ease=18, neckline="0,150* 50,150* 0,160*",
                  over=stretched(1.15, open_front("#3c4c74", buttons(70, (460, 580, 700), "#c8a070", 11),
                                                  gap=40, hem=1100)))
    scarf = [knitted("60,200 104,400 110,660", 90, 96),
             knitted("-50,200 -140,320 -200,470 -130,640 40,800 130,1100", 80, 110, 190, 330),
             cel("-70,126* 0,162 70,126* 108,160 96,220 0,256 -96,220 -108,160", WOOL,
                 [line([(-120, y), (0, y + 50), (120, y)], "#f4747c", 7, dash="7 6")
                  for y in (128, 148, 168, 188)],
                 depth=14)]
    go = figure(replace(LOOK, outfit=coat), Mood(mouth="broad", brows=9, cheer=0.6, gaze=(2, 2), blush=0.9),
                turn=-0.35, tilt=-8, slope=5, stoop=8,
                left=Arm((-210, 590), (-90, 830), None, away=True),
                right=Arm((200, 520), (-20, 380), hands.REST, bend=4, flip=True), lap=scarf)
    street = [backdrop("#242c68", "#5c68b0", "#d8b8d0", until=1050),
              land("0,900* 400,820 900,700*", "#7c84bc"),
              town(40, (0, 860, 900, 1100), 0.9, "#8c90c8", 0.65, lit=True),
              land("0,1160* 450,1130 900,1170*", fade("#eef0ff", "#a8b0e0")),
              rect(262, 400, 14, 800, "#242844"), orb(269, 370, 34, "#fffbe6", "#ffc878"),
              fill("216,340* 269,296* 322,340*", WHITE),
              group(bollard(0, 0, "#f0b44c"), at=(150, 1080), scale=0.5),
              motes(110, EVERYWHERE, WHITE, 11)]
    return [
        distant(3, canted(-7, street)),
        staged(go, at=(540, 400), scale=1.2, lean=-7, tint="#f8f2fc", rim="#ffe4b0", backlight=0.6),
        players_arm(Arm((-160, 1400), (200, 1000), hands.REST, bend=6, flip=True, near=1.5)),
        blurred(5, [dot(x, y, 7 + k * 11, WHITE, 0.8) for x, y, k in scatter(46, EVERYWHERE)
                 if abs(x - 500) > 190 or y > 720]),
        lit_by(160, 320, 640, "#ffd090", 0.6), vignette("#242c68", 0.4),
    ]
