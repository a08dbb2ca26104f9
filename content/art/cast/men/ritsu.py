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
    return [setting(), staged(ritsu, at=(500, 640), scale=1.04, lean=2), note(110, 420, 1.3, "#8c74c4"),
            note(740, 520, 1.5, "#8c74c4"), keyboard(1610), vignette(DEEP, 0.45)]


def grand_piano():
    """An open grand piano seen from its keyboard's bass end; the keys run to the right from (0, 0)."""
    keys = [[fill([(x, 0, True), (x + 46, 0, True), (x + 40, 60, True), (x - 4, 60, True)],
                  fade(WHITE, "#d0ccd8")) for x in range(0, 560, 50)],
            [fill([(x + 30, 0, True), (x + 56, 0, True), (x + 53, 36, True), (x + 27, 36, True)], EBONY)
             for i, x in enumerate(range(0, 560, 50)) if i % 7 not in (2, 6)]]
    return [fill("-20,-40* 260,-300 700,-320* 700,200* 40,200*", EBONY),
            fill("10,-60* 150,-700* 420,-760* 640,-300*", "#2e2c44"),
            line("150,-690 420,-750", "#b8c8ff", 6, 0.5), line("260,-290 330,-560", "#8a86a8", 8),
            rect(60, -150, 360, 110, "#1c1a28", radius=6), rect(70, -140, 340, 10, "#b8c8ff", 0.35),
            rect(-30, -16, 600, 16, "#3a3650"), keys, rect(-30, 60, 600, 80, fade("#3a3650", EBONY)),
            rect(-40, -40, 34, 190, "#3a3650", radius=6), rect(80, 140, 40, 520, "#141220"),
            line("-30,62 570,62", "#b8c8ff", 3, 0.5)]


def gift():
    """He has played you the waltz in the moonlit waiting room: one hand still on its last chord, he holds the
    other out to you for a dance, and the manuscript stands open on the piano, dedicated to you."""
    night = [backdrop("#101850", "#3c54a8", until=900), stars(110, (0, 150, 900, 860)),
             orb(730, 330, 70, "#fffbe8", "#9cb4ff"), sea(900, "#4c68b8", "#182460", sun_at=740)]
    waistcoat = cel(symmetric("0,440* 76,186* 150,224* 146,340 164,470 150,640 160,780* 50,830* 0,780*"),
                    "#3a3858", line("0,440 0,780", EBONY),
                    [dot(12, y, 7, GOLD) for y in (490, 570, 650, 730)], depth=20)
    evening = Outfit("#f4f4fc", EBONY, sleeve_length=0.9, sleeve_ease=8,
                     over=[waistcoat, shirt_collar(WHITE, MAN)])
    ritsu = figure(replace(LOOK, outfit=evening),
                   Mood(mouth="smile", lids=0.15, brows=5, cheer=0.5, gaze=(-3, 1), blush=0.5),
                   turn=-0.3, tilt=-6, twist=0.25,
                   left=Arm((-240, 560), (-300, 470), hands.OFFER, bend=-50, flip=True, near=1.3),
                   right=Arm((262, 450), (335, 574), hands.GRIP, bend=-10, flip=True),
                   front=both_sides(cel("40,1930* 140,1930* 156,1990 120,2010 50,2010 34,1980", EBONY,
                                        line("56,1950 128,1950", WHITE, 4, 0.4), depth=6)))
    dedication = [handwriting(-60, -100, 120, 1, colour="#b83c50"), cord("70,-130 74,-40 64,40", "#b83c50", 6)]
    waltz = [group(manuscript(), at=(-100, 0), angle=-2), group(manuscript(), dedication, at=(100, 0), angle=2)]
    tune = [[glow(x, y - 16, 60, LAMPLIGHT, 0.6), note(x, y, size, "#fff0c0")]
            for x, y, size in ((800, 520, 1.3), (720, 400, 1.1), (820, 270, 1.5), (620, 300, 1.0))]
    floor = [tiling((0, 1350, WIDTH, HEIGHT), (180, 90), ("#2a2c58", "#262850"), "#1a1c40", 0.5),
             fill("330,1350* 620,1350* 900,1792* 160,1792*", fade(("#dce4ff", 0.28), ("#dce4ff", 0.02)))]
    return [
        distant(3, waiting_room(night, "#30346c", "#5a60a0")), floor,
        rays(730, 330, (196, 214, 232), "#b8c8ff", 0.3),
        group(grand_piano(), at=(530, 740), scale=0.85), group(waltz, at=(700, 594), scale=0.6),
        staged(ritsu, at=(360, 270), scale=0.72, lean=2, tint="#e8e8ff", rim="#dce8ff", rim_from=(1, -1),
               backlight=0.6),
        tune, motes(22, EVERYWHERE, "#c8d4ff", 10),
        vignette(DEEP, 0.5),
    ]
