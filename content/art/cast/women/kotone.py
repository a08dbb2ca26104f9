"""Kotone Narumi, the late-night radio host."""

from dataclasses import replace

from .. import hands
from ..camera import canted, distant, lit_by, staged
from ..face import ALMOND, ARCHED, BROAD_NOSE, BROWN, OVAL, Face, Mood
from ..figure import WOMAN, Look, Outfit, figure, on_hip
from ..hair import CAP, Hair, curl, lock, mass
from ..limbs import Arm, players_arm
from ..pen import (WHITE, both_sides, box, cel, cord, dot, fade, fill, flat, glow, group, lettering, line,
                   oval, polar, rect, star)
from ..props import GOLD, PAPER, handwriting
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, WIDTH, backdrop, band, chances, garland, motes, orb, pick,
                       sea, stars, tiling, town, vignette, window)

COLOUR, DEEP = "#e866b0", "#26122e"
WALL_CENTRE = 420
MAGENTA, CURLS, CHARCOAL = "#dc3490", "#48283a", "#34303e"

HOOPS = both_sides(cord(oval(102, 82, 25, 30), GOLD, 4))
HEADPHONES = [cord("-128,-20 -118,-120 0,-184 118,-120 128,-20", "#f2ecf4", 15),
              both_sides(cel(box(100, -44, 30, 96, 14), CHARCOAL),
                         cel(box(120, -34, 30, 76, 14), "#4fd8d0", depth=6))]
HAIR = Hair(
    CURLS, shine="#b8749c", gloss="curls",
    back=[mass(oval(0, -10, 170, 180)),
          *[curl(*polar(bearing, reach + bearing % 7 * 2, 0, -14), 40 + bearing % 5 * 2)
            for reach, first in ((164, -143), (124, -131)) for bearing in range(first, 150, 22)]],
    front=[mass(CAP), *[curl(*polar(bearing, 128, 0, -14), 33) for bearing in range(-72, 73, 24)],
           *[curl(x, y, 25)
             for x, y in ((-88, -52), (90, -56), (-62, -82), (62, -88), (24, -98), (-20, -92))],
           lock("-30,-90 -14,-62 -34,-44 -22,-26", 13)],
    worn=[HOOPS, HEADPHONES])

# A necklace and a short jacket with racing stripes
OUTFIT = Outfit(
    "#2a2434", "#3a3a64", sleeve=MAGENTA, sleeve_ease=30, sleeve_length=0.86, cuff=CHARCOAL,
    neckline="0,160* 54,160* 52,220 0,256",
    over=[line("-40,168 -30,220 0,244 30,220 40,168", GOLD, 3), flat(star(0, 256, 13), GOLD),
          both_sides(cel("52,160* 92,190 144,222* 146,310 160,420 150,560 134,610* 48,620* 62,400", MAGENTA,
                         line("60,330 160,300", WHITE, 12), line("60,352 160,322", "#4fd8d0", 8)),
                     flat("46,146* 86,176 104,240* 60,290*", "#f264b0"),
                     flat(box(44, 604, 94, 32, 8), CHARCOAL))])
LOOK = Look(WOMAN, Face(OVAL, BROWN, "#d8942c", 17, 4, lashes=True, brow=5, lips="#a82c58", eyes=ALMOND,
                        brow_shape=ARCHED, nose=BROAD_NOSE, mouth_width=1.12, lips_shape="full",
                        lower_lip=1.3, blush_at=(14, 36, 46, 0.45)), HAIR, OUTFIT)
MOOD = Mood("wink", "grin", brows=1, blush=0.3)


def microphone():
    mesh = [line([(-50, y), (50, y)], "#6a6a80", 3) for y in range(-70, 10, 11)]
    return [cord("0,80 0,170 -190,330* -120,900", CHARCOAL, 13),
            cord("-58,0 -46,70 0,96 46,70 58,0", CHARCOAL, 8),
            cel(box(-42, -84, 84, 156, 40), "#d4d8e4", mesh, rect(-44, 8, 88, 16, GOLD), depth=14)]


def cassette():
    reels = both_sides(flat(oval(40, 8, 15), WHITE), fill(star(40, 8, 10, 6, 0.6), CHARCOAL))
    return [cel(box(-104, -68, 208, 136, 10), "#4fd8d0", depth=6), flat(box(-88, -54, 176, 90, 6), PAPER),
            rect(-88, 18, 176, 12, MAGENTA), flat(box(-62, -12, 124, 40, 20), CHARCOAL), reels,
            handwriting(-72, -34, 110, 1), fill("60,-38* 67,-45 74,-37 60,-22* 46,-37 53,-45", MAGENTA),
            flat("-60,68* -50,46* 50,46* 60,68*", "#38b0b0")]


def setting():
    """The studio: foam walls, the red lamp, level meters and faders."""
    night = [backdrop("#141040", "#5a2c7a", until=1000), stars(40, (0, 500, 900, 800)),
             town(30, (0, 900, 900, 1060), 0.8, "#241850", 0.85, lit=True)]
    meters = [rect(30 + i * 29, 1290 - level * 22, 21, 15, ("#4fd8d0", "#ffd65a", "#ff5a7a")[level // 3], 0.9)
              for i, k in enumerate(chances(29)) for level in range(2 + int(k * 7))]
    faders = [[rect(x, 1560, 7, 190, "#14101c"),
               flat(box(x - 17, 1570 + k * 130, 42, 26, 5), pick((WHITE, MAGENTA), k))]
              for x, k in zip(range(36, WIDTH, 75), chances(12))]
    return [
        tiling(EVERYWHERE, (112, 112), ("#3e2450", "#48285a", "#36204a"), "#241434"),
        window(40, 500, 820, 540, night, "#6a4a80", (3, 1)), meters, band(1520, HEIGHT, "#4a4060", "#241e34"),
        faders,
        glow(690, 330, 460, "#ff3c50", 0.75), flat(box(570, 280, 240, 100, 18), "#ff4a58"),
        lettering("ON AIR", 690, 350, 54, "#fff0ec"),
        [[dot(x, 320, 70, "#16101e"), line(oval(x, 320, 50), "#4a4060", 2), dot(x, 320, 24, label)]
         for x, label in ((110, GOLD), (280, "#4fd8d0"))],
    ]


def portrait():
    kotone = figure(LOOK, MOOD, turn=-0.35, tilt=8, left=on_hip(WOMAN, -1),
                    right=Arm((256, 440), (196, 200), hands.REST, bend=-4))
    return [setting(), staged(kotone, at=(470, 668), scale=1.04, lean=-2, rim="#ff7a90", rim_from=(1, -1)),
            group(microphone(), at=(220, 880), angle=18), vignette(DEEP)]


def letters():
    """Her listeners' letters, tied in a bundle."""
    return [[group(cel(box(-90, -56, 180, 112, 6), colour, line("-90,-56 0,6 90,-56", "#c8b8c0", 3), depth=4),
                   at=(dx, dy), angle=angle)
             for dx, dy, angle, colour in ((-10, 24, -8, "#fbe8f0"), (8, 8, 5, PAPER), (0, -8, -2, "#e8f4ff"))],
            cord("-96,-4 96,-14", MAGENTA, 5), cord("2,-70 -6,70", MAGENTA, 5),
            flat(oval(-2, -8, 12, 8), MAGENTA)]


def walkman():
    """The player, its lid a window on the turning tape."""
    return [cel(box(-126, -88, 252, 176, 18), "#e4e0f0"), group(cassette(), scale=0.9),
            [flat(box(x, -102, 40, 15, 4), colour) for x, colour in ((-96, MAGENTA), (-48, CHARCOAL))]]


def station_front(top):
    """The face of the station below the parapet's `top`: fairy lights, and the studio's window, where the red
    lamp still glows over the microphone and her empty chair."""
    inside_studio = [rect(-300, 0, 600, 470, fade("#5a2050", "#2a1236")), glow(150, 90, 170, "#ff3c50", 0.9),
                     flat(box(100, 60, 100, 50, 12), "#ff4a58"), lettering("ON AIR", 150, 94, 24, "#fff0ec"),
                     cel(box(-230, 250, 200, 260, 40), "#4a3a5c", depth=12),
                     rect(-300, 380, 600, 90, "#1c1024", 0.8),
                     [rect(x, 392, 12, 50, "#4fd8d0", 0.8) for x in range(20, 260, 40)],
                     group(microphone(), at=(-40, 190), scale=0.6, angle=-10)]
    studio = window(-300, 0, 600, 470, inside_studio, "#2a1a40", (2, 1))
    return [rect(-700, top, 1400, 90, fade("#9a7ab8", "#6a4c90")), rect(-700, top, 1400, 8, "#d8c0f0", 0.6),
            rect(-700, top + 90, 1400, 1200, fade("#3e2c66", "#2a1c4c")),
            [rect(-700, y, 1400, 4, "#4a3878") for y in range(top + 170, top + 1300, 60)],
            garland((-700, top + 110), (700, top + 110), 40, 24,
                    lambda x, y, i: [glow(x, y, 26, LAMPLIGHT, 0.6), dot(x, y, 6, "#fff4d0")]),
            group(studio, at=(0, top + 230)),
            group(letters(), at=(230, top - 22), scale=0.7, angle=6)]


def gift():
    """Leaning on the station roof's parapet at dawn, her hand on the tape that plays in both your ears."""
    ledge = 330
    jack = (-60, ledge - 150)
    kotone = figure(replace(LOOK, hair=replace(HAIR, worn=HOOPS)),
                    Mood(mouth="smile", lids=0.25, brows=6, cheer=0.4, gaze=(2, 0), blush=0.6), turn=-0.4,
                    tilt=15, slope=4, stoop=24, left=Arm((-250, 420), (-150, 300), hands.REST, bend=70),
                    right=Arm((176, 340), (96, 200), hands.FIST, bend=4, flip=True),
                    lap=[station_front(ledge), group(walkman(), at=(jack[0] - 20, ledge - 72), scale=0.8)],
                    front=[line(f"-84,10 -108,110 -96,150 {jack[0]},{jack[1]}", WHITE, 3),
                           flat(oval(-82, 4, 10), WHITE)])
    mast = [line("190,1060 250,300* 310,1060", "#1c1440", 9), orb(250, 290, 9, "#ff8a8a", "#ff3c50"),
            line([(250 + (-1) ** i * i * 4.6, 300 + i * 58, True) for i in range(14)], "#1c1440", 5),
            [line(oval(250, 290, radius), "#ff9ac8", 3, 0.6 - radius / 400) for radius in (60, 110, 170)]]
    dawn = [backdrop("#12104a", "#3c2a84", "#b0509c", "#ffa888", until=860), stars(150, (0, 0, 900, 600)),
            sea(840, "#c8709c", "#2a1c5c", glitter="#ffc8b0"), mast,
            town(30, (0, 940, 900, 1200), 0.8, "#241850", 0.82, lit=True)]
    earbud = flat(oval(0, -8, 12), WHITE)
    return [distant(2.5, canted(-6, dawn)), motes(16, (0, 700, 900, 1050), "#ffc8a0", 26),
            staged(kotone, at=(480, 340), scale=1.1, tint="#fff0f8", rim="#ffb0d0", backlight=0.6),
            line([(480 + 1.1 * jack[0], 340 + 1.1 * jack[1]), (330, 560), (246, 634)], WHITE, 3),
            players_arm(Arm((-260, 1050), (90, 720), hands.PINCH, bend=-20, flip=True, near=1.4,
                            holds=earbud)),
            lit_by(200, 800, 600, "#ffb0a0", 0.5), vignette(DEEP, 0.5)]
