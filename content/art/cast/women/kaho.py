"""Kaho Shiomi, the childhood friend who runs the newcomers' desk."""

from dataclasses import replace

from .. import hands
from ..face import OVAL, Face, Mood
from ..figure import WOMAN, Arm, Look, Outfit, figure, on_hip, staged
from ..hair import CAP, Hair, lock, locks, mass, paired
from ..pen import WHITE, box, cel, cord, dot, fill, flat, glow, group, line, oval, polar, rect, symmetric
from ..props import tile
from ..scenery import (HEIGHT, LAMPLIGHT, backdrop, band, blossom, cloud, firework, foliage, gulls, land,
                       lantern, lanterns, mosaic, motes, pick, scatter, sea, stars, steps, town, twinkles,
                       vignette)

COLOUR, DEEP = "#54a8e8", "#162a48"
WALL_CENTRE = 820
STRIPE, BROWN_HAIR = "#2f68b8", "#74452c"

HAIR = Hair(
    BROWN_HAIR,
    back=[mass(symmetric("0,-160 100,-120 112,0 84,84 0,100")),
          *locks(66, "56,-150 150,-190 206,-60 226,90", "56,-150 140,-150 168,20 150,220",
                 "56,-150 146,-180 190,0 196,170")],
    worn_behind=cord("56,-176 90,-166 104,-134", "#f2f6fa", 16),
    front=[mass(CAP), *paired(22, "84,-100 102,-10 96,60 82,108"),
           *locks(46, "-30,-156 52,-106 96,-8", "-34,-154 -76,-100 -94,-20", "-32,-156 20,-96 56,-24"),
           lock("-32,-154 -12,-90 8,-20", 32), lock("-34,-154 -46,-100 -46,-52", 22)],
    worn=[group(flat(box(-26, -6, 52, 12, 6), "#3c9cf0"), at=(-80, y), angle=28) for y in (-78, -58)])

LANYARD = [line("-42,170 -34,300 0,430* 34,300 42,170", "#f2804c", 9),
           flat(box(-38, 430, 76, 96, 8), WHITE, rect(-38, 430, 76, 24, "#3c9cf0"),
                dot(0, 480, 14, "#f2c8a4"),
                rect(-22, 504, 44, 6, "#8a94a8"))]
OUTFIT = Outfit(
    WHITE, "#e0c898", sleeve_length=0.3, cuff=STRIPE, neckline="0,160* 72,180* 50,212 0,224",
    pattern=[line([(-170, y), (0, y + 14), (170, y)], STRIPE, 17, 0.9) for y in range(256, 780, 48)],
    over=LANYARD)
LOOK = Look(WOMAN, Face(OVAL, "#efbf98", "#8a4c28", 18, 2, lashes=True, brow=5, lips="#e8887c"), HAIR, OUTFIT)
MOOD = Mood(mouth="talk", brows=-2, blush=0.3)


def bicycle():
    wheels = [[[line([(x, 0), polar(bearing, 130, x, 0)], "#d8dce4", 2) for bearing in range(0, 360, 20)],
               line(oval(x, 0, 134), "#34343e", 16)] for x in (-210, 210)]
    return [wheels, cord("-210,0 -140,-280* -80,-300", "#d8dce4", 10),
            cord("-156,-210 30,0* 210,0* 96,-190* 30,0* 110,-236", "#f2644c", 15),
            cel(box(60, -262, 110, 30, 15), "#6a4030"),
            cel("-310,-290* -160,-290* -176,-180* -290,-180*", "#d8a860",
                [line([(-320, y), (-150, y)], "#a87840", 3) for y in range(-274, -180, 16)])]


def mended_tile():
    """A little boat, painted by two children, and the golden seam through it."""
    seam = "6,-70 -10,-34* 12,-8* -8,22* 4,66"
    return tile("#6ab8ec", fill("-70,26* -34,16 0,28 34,16 66,26* 66,66* -70,66*", STRIPE),
                fill("-38,6* 38,6* 22,28* -22,28*", "#f2644c"), fill("0,-48* 32,0* -28,0*", WHITE),
                dot(42, -44, 11, "#ffe07a"),
                line(seam, "#b8801c", 9), line(seam, "#ffe27a", 5))


def setting():
    """The stone steps, with the roofs and the sea beyond."""
    return [
        backdrop("#3c94e8", "#9fdcf8", "#f0fcfc", until=760), cloud(170, 660, 1.7), cloud(790, 330, 1),
        gulls(4, (500, 400, 880, 640)),
        sea(720, "#3cb4dc", "#1c74bc", sun_at=760), land("560,724* 680,680 820,724*", "#6aa8a8", 726),
        town(40, (-20, 940, 920, 1200), 1.1, "#cfe8f0", 0.18), foliage(20, 1120, 190, "#58a858"),
        foliage(890, 1150, 170, "#6ab45c"),
        [blossom(x, y, 17, "#f478a8") for x, y, _ in scatter(14, (0, 980, 160, 1200))],
        steps(1230, "#ece0cc"),
    ]


def portrait():
    kaho = figure(LOOK, MOOD, turn=0.35, tilt=-5, right=on_hip(WOMAN, 1),
                  left=Arm((-240, 500), (-236, 270), hands.POINT, bend=8, flip=True))
    return [setting(), group(bicycle(), at=(400, 1600), scale=1.15),
            staged(kaho, at=(480, 630), scale=1.08, lean=-2),
            vignette(DEEP, 0.35)]


def gift():
    """Festival night: the mended tile goes into the wall."""
    festival_robe = Outfit(
        "#f6f4ff", "#f6f4ff", sleeve_ease=50, sleeve_length=0.8, neckline="0,160* 46,160* 0,262*",
        pattern=[blossom(x, y, 20 + k * 12, pick(("#5a8ce0", "#a8c4f4"), k))
                 for x, y, k in scatter(22, (-150, 220, 150, 780))],
        over=[cord("-46,164 -24,224 6,272", STRIPE, 14), cord("46,164 10,256 -84,450", STRIPE, 14),
              cel(symmetric("0,590* 130,590* 174,800 160,1500* 0,1500*"), "#f6f4ff",
                  [blossom(x, y, 30, "#7fa8ec") for x, y, _ in scatter(20, (-170, 620, 170, 1300))],
                  depth=22),
              cel(box(-138, 470, 276, 136, 14), "#f2804c", rect(-140, 530, 280, 12, "#ffe07a"), depth=18)])
    kaho = figure(replace(LOOK, outfit=festival_robe),
                  Mood(mouth="laugh", lids=0.2, brows=8, gaze=(4, 0), blush=0.75),
                  turn=-0.6, tilt=-7, left=Arm((-210, 570), (-236, 440), hands.REST, bend=-8, flip=True),
                  right=Arm((184, 560), (70, 430), hands.GRIP, bend=-10, flip=True))
    return [
        backdrop("#10164a", "#3a3480", "#c8687c", until=720), stars(70, (0, 0, 900, 500)),
        firework(150, 420, 130, "#ff9ac0", 22), sea(640, "#7a4c8c", "#2a2a68", glitter=LAMPLIGHT),
        lanterns((-30, 60), (930, 140), 100, 6, 0.95), mosaic(760, size=100),
        band(730, HEIGHT, ("#3a2060", 0.4), ("#1c1440", 0.75)),
        glow(240, 880, 420, LAMPLIGHT, 0.9), group(mended_tile(), at=(238, 880), scale=1.45),
        staged(kaho, at=(580, 620), scale=1.16, lean=-3, tint="#ffeee0", rim=LAMPLIGHT),
        twinkles(5, (110, 740, 360, 800), LAMPLIGHT, 26), lantern(110, 1600, 1.6, "#ffb04a"),
        motes(20, (0, 200, 400, 1792), LAMPLIGHT), vignette(DEEP, 0.4),
    ]
