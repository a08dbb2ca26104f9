"""Ritsu Aoyagi, the piano tuner."""

from dataclasses import replace

from .. import hands
from ..face import PALE, SLENDER, Face, Mood
from ..figure import MAN, Arm, Look, Outfit, figure, open_front, shirt_collar, staged
from ..hair import CAP, NAPE, Hair, lock, locks, mass, paired
from ..pen import WHITE, box, cel, cord, fade, fill, glow, group, line, oval, polar, rect, shaded, stroke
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
LOOK = Look(MAN, Face(SLENDER, PALE, "#8c74c4", 14, 3, brow=4.5), HAIR, OUTFIT)
MOOD = Mood(mouth="smirk", lids=0.25, brows=2)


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
    fork = [cord("-212,180 -212,60", "#dfe6f0", 8),
            cord("-228,-80 -228,40 -212,60 -196,40 -196,-80", "#dfe6f0", 8),
            [line([polar(bearing, radius, -212, -50) for bearing in (-120, -90, -60)], "#8c74c4", 3)
             for radius in (40, 58)]]
    ritsu = figure(LOOK, MOOD, turn=-0.25, tilt=-8,
                   left=Arm((-230, 560), (-268, 290), hands.PINCH, bend=6, flip=True),
                   right=Arm((226, 600), (-30, 600), hands.REST, bend=4, flip=True), held=fork)
    return [setting(), staged(ritsu, at=(470, 600), scale=1.06, lean=2), note(110, 420, 1.3, "#8c74c4"),
            note(740, 520, 1.5, "#8c74c4"), keyboard(1610), vignette(DEEP, 0.45)]


def gift():
    """Playing his waltz by moonlight, the manuscript beside him."""
    night = [backdrop("#101850", "#3c54a8", until=900), stars(110, (0, 150, 900, 860)),
             orb(740, 380, 70, "#fffbe8", "#9cb4ff"),
             sea(900, "#4c68b8", "#182460", sun_at=740)]
    shirt = Outfit("#f4f4fc", EBONY, sleeve_length=0.7, neckline="0,160* 54,160* 0,262*",
                   over=[open_front("#3a3858", gap=30), shirt_collar(WHITE, MAN)])
    # From beyond the keys: the black ones lie towards the viewer
    keys = [[rect(x, 650, 38, 150, WHITE, radius=4) for x in range(-340, 680, 41)],
            [rect(i * 41 - 313, 712, 25, 90, EBONY, radius=3) for i in range(24) if i % 7 not in (2, 6)]]
    piano = [rect(-400, 632, 1100, 520, fade("#3c3c68", EBONY, EBONY)), keys,
             rect(-400, 800, 1100, 9, "#b83c50"),
             stroke("-300,850 500,850", "#b8c8ff", 8, 0.6), glow(300, 900, 260, "#9cb4ff", 0.4, squash=0.3)]
    ritsu = figure(replace(LOOK, outfit=shirt), Mood("asleep", "smile", brows=5, blush=0.4), turn=0.6, tilt=9,
                   left=Arm((-250, 520), (-150, 600), hands.OPEN._replace(creases=()), bend=24),
                   right=Arm((270, 520), (220, 610), hands.REST, bend=-24, flip=True), held=piano)
    tune = [[glow(x, y - 16, 60, LAMPLIGHT, 0.6), note(x, y, size, "#fff0c0")]
            for x, y, size in ((750, 600, 1.3), (640, 540, 1.1), (600, 400, 1.5), (450, 290, 1.2),
                               (260, 260, 1.6), (110, 360, 1.1))]
    return [
        waiting_room(night, "#30346c", "#5a60a0"), rays(760, 380, (196, 214, 232), "#b8c8ff", 0.35),
        # The music stand
        cord("662,930 662,1330", GOLD, 9),
        group(manuscript(), cord("-114,136 114,136", GOLD, 10), at=(668, 790), angle=3, scale=1),
        staged(ritsu, at=(330, 610), scale=1.14, lean=3, tint="#f0eeff", rim="#dce8ff", rim_from=(0, -1)),
        tune, motes(22, EVERYWHERE, "#c8d4ff", 10), vignette(DEEP, 0.5),
    ]
