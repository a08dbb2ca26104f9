"""Ritsu Aoyagi, the piano tuner."""

from dataclasses import replace

from .. import hands
from ..camera import distant, staged
from ..face import HIGH_ARCH, LONG_NOSE, PALE, SHARP, SLENDER, Face, Mood
from ..figure import MAN, Look, Outfit, figure, shirt_collar
from ..hair import CAP, NAPE, Hair, lock, locks, mass, paired
from ..limbs import Arm
from ..pen import (WHITE, both_sides, box, cel, cord, dot, fade, fill, glow, group, inside, line, oval,
                   polar, rect, shaded, stroke, symmetric)
from ..props import GOLD, PAPER, handwriting
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, WIDTH, backdrop, band, cloud, ledge, motes, orb, rays,
                       sea, stars, tiling, vignette, window)

COLOUR, DEEP = "#9c98d8", "#1c1c3c"
WALL_CENTRE = 1020
EBONY = "#24222e"

HAIR = Hair(
    "#d8ccb0", shine="#fffbf0",
    back=[NAPE, *paired(48, "90,-90 130,-10 116,50 144,100", "60,0 90,60 82,92 98,122")],
    front=[mass(CAP), *locks(36, "56,-146 110,-70 100,0 116,56", "-60,-140 -122,-60 -112,10 -132,70"),
           *locks(36, "44,-156 84,-104 84,-46 100,-16"),
           *locks(54, "42,-160 -50,-116 -88,-20 -86,70", "42,-158 -16,-100 -46,-20 -70,50"),
           lock("42,-156 14,-96 -8,-30 -32,30", 34), lock("42,-150 40,-90 24,-46", 12)])

# A ribbed roll-neck
OUTFIT = Outfit(
    "#302e3c", "#5a586c", sleeve_ease=4, neckline="0,160* 40,160* 0,170*",
    over=[cel("-50,134* 0,152 50,134* 58,196* 0,214 -58,196*", "#3a3848",
              [line([(x, 140), (x * 1.1, 214)], EBONY, 2) for x in range(-42, 43, 14)])])
LOOK = Look(MAN, Face(SLENDER, PALE, "#8c74c4", 14, 3, 1.08, nose=LONG_NOSE, brow=4.5, eyes=SHARP,
                      brow_shape=HIGH_ARCH, mouth_width=0.9, lower_lip=0.7), HAIR, OUTFIT)
MOOD = Mood(mouth="smirk", lids=0.25, brows=1, quirk=7, cheer=0.3)


def note(x, y, size, colour):
    return group(fill(oval(0, 0, 11, 8), colour), line("10,-2 10,-44", colour, 3),
                 stroke("10,-46 24,-30 24,-12", colour, 6),
                 at=(x, y), scale=size, angle=8)


def keyboard(y):
    whites = [rect(x, y, 47, 190, fade("#d8d4dc", WHITE), radius=5) for x in range(0, WIDTH, 50)]
    blacks = [rect(i * 50 + 33, y, 31, 116, EBONY, radius=4) for i in range(18) if i % 7 not in (2, 6)]
    return [band(y - 110, HEIGHT, "#3c3850", EBONY, EBONY), rect(0, y - 104, WIDTH, 6, WHITE, 0.3),
            rect(0, y - 9, WIDTH, 9, "#b83c50"), whites, blacks]


def manuscript():
    staves = [[[line([(-86, top + i * 7), (86, top + i * 7)], "#8a84a0", 1.1) for i in range(5)],
               [note(x, top + 10 + (x * 5 + top) % 21, 0.48, "#2c2848") for x in range(-68, 80, 23)]]
              for top in (-66, -14, 38)]
    return [glow(0, 0, 240, "#dce4ff", 0.7), cel(box(-104, -130, 208, 260, 3), PAPER, depth=5),
            handwriting(-52, -100, 110, 1, colour="#b83c50"), staves]


def waiting_room(view, wall, frame):
    return [backdrop(wall, shaded(wall)), [window(x, 150, 220, 960, view, frame, (2, 5), arched=True)
                                           for x in (40, 340, 640)],
            tiling((0, 1190, WIDTH, HEIGHT), (150, 700), (shaded(wall, 0.6),), shaded(wall, 0.9)),
            ledge(1170, frame)]


def setting():
    """The waiting room by day, with the piano open."""
    day = [backdrop("#9cc0f0", "#fdf4e4", until=900), cloud(200, 620, 1.2), cloud(760, 420, 0.9),
           sea(900, "#a4d0e8", "#6ca4d4")]
    piano = [fill("440,1060* 920,640* 920,680* 500,1060*", EBONY), line("800,1060 770,790", EBONY, 12),
             fill("470,1060* 920,1010* 920,1070*", GOLD),
             rect(380, 1056, 560, 170, fade("#4a4660", EBONY), radius=24),
             rect(780, 1220, 50, 420, EBONY), stroke("520,1086 900,1086", WHITE, 7, 0.4)]
    return [waiting_room(day, "#d8cce0", "#fbf6f0"), rays(60, 200, (140, 156, 170), "#fffbe8", 0.45), piano]


def portrait():
    fork = group(cord("0,30 0,-50", "#dfe6f0", 7),
                 cord("-14,-180 -14,-70 0,-52 14,-70 14,-180", "#dfe6f0", 7),
                 both_sides([line([polar(bearing, radius, 0, -150) for bearing in (64, 90, 116)], "#8c74c4",
                                  3)
                             for radius in (32, 46)]), angle=-6)
    ritsu = figure(LOOK, replace(MOOD, gaze=(-3, 0)), turn=-0.3, tilt=-10,
                   left=Arm((-210, 550), (-286, 300), hands.PINCH, bend=10, flip=True, holds=fork),
                   right=Arm((216, 590), (-30, 600), hands.REST, bend=4, flip=True))
    return [setting(), staged(ritsu, at=(500, 600), scale=1.06, lean=2), note(110, 420, 1.3, "#8c74c4"),
            note(740, 520, 1.5, "#8c74c4"), keyboard(1610), vignette(DEEP, 0.45)]


def gift():
    """He has heard you on the stairs, and turns from the moonlit piano with one hand still in his waltz."""
    night = [backdrop("#101850", "#3c54a8", until=900), stars(110, (0, 150, 900, 860)),
             orb(730, 330, 70, "#fffbe8", "#9cb4ff"), sea(900, "#4c68b8", "#182460", sun_at=740)]
    waistcoat = cel(symmetric("0,440* 76,186* 150,224* 146,340 164,470 150,640 160,780* 50,830* 0,780*"),
                    "#3a3858", line("0,440 0,780", EBONY),
                    [dot(12, y, 7, GOLD) for y in (490, 570, 650, 730)], depth=20)
    evening = Outfit("#f4f4fc", EBONY, sleeve_length=0.7, over=[waistcoat, shirt_collar(WHITE, MAN)])
    ritsu = figure(replace(LOOK, outfit=evening),
                   Mood(mouth="smile", lids=0.2, brows=5, cheer=0.4, gaze=(-2, 0), blush=0.5),
                   turn=0.4, tilt=5, slope=-5, twist=0.5, stoop=14,
                   left=Arm((-130, 560), (0, 760), None, away=True),
                   right=Arm((180, 620), (320, 610), hands.REST, bend=-44))
    piano = [rect(-200, 0, 1400, 260, fade("#44447c", EBONY)), rect(-200, 0, 1400, 8, "#b8c8ff", 0.6),
             group(keyboard(310), at=(-100, 0), scale=1.1),
             group(manuscript(), cord("-114,136 114,136", GOLD, 8), at=(620, 40), scale=1.2)]
    bench = group([rect(x, 80, 44, 500, "#141220") for x in (80, 720)],
                  cel(box(-40, 0, 860, 120, 40), "#6a3860", depth=20), at=(0, 1410), angle=-3)
    tune = [[glow(x, y - 16, 60, LAMPLIGHT, 0.6), note(x, y, size, "#fff0c0")]
            for x, y,
            size in ((770, 520, 1.3), (620, 480, 1.1), (570, 350, 1.5), (440, 230, 1.2), (250, 190, 1.6))]
    return [
        distant(3, waiting_room(night, "#30346c", "#5a60a0")),
        rays(730, 330, (196, 214, 232), "#b8c8ff", 0.3),
        group(piano, at=(0, 740), angle=-5),
        staged(inside(box(-400, -400, 1000, 1300), ritsu), at=(300, 530), scale=1.04, lean=5, tint="#e8e8ff",
               rim="#dce8ff", rim_from=(1, -1), backlight=0.6), bench,
        tune, motes(22, EVERYWHERE, "#c8d4ff", 10),
        vignette(DEEP, 0.5),
    ]
