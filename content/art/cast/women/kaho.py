"""Kaho Shiomi, the childhood friend who runs the newcomers' desk."""

from dataclasses import replace

from .. import hands
from ..camera import canted, lit_by, staged
from ..face import ALMOND, ANGLED, OVAL, Face, Mood
from ..figure import WOMAN, Look, Outfit, figure, on_hip
from ..hair import CAP, Hair, lock, locks, mass, paired
from ..limbs import Arm, players_arm
from ..pen import (WHITE, box, cel, cord, dot, fill, flat, glow, group, line, oval, polar, rect, star,
                   symmetric)
from ..props import PAPER, tile
from ..scenery import (HEIGHT, LAMPLIGHT, backdrop, band, blossom, cloud, firework, foliage, gulls, land,
                       lantern, mosaic, motes, pick, scatter, sea, stars, steps, town, twinkles, vignette)

COLOUR, DEEP = "#54a8e8", "#162a48"
WALL_CENTRE = 820
STRIPE, BROWN_HAIR = "#2f68b8", "#74452c"

HAIR = Hair(
    BROWN_HAIR, gloss="band",
    back=[mass(symmetric("0,-160 100,-120 112,0 84,84 0,100")),
          *locks(66, "56,-150 150,-190 206,-60 226,90", "56,-150 140,-150 168,20 150,220",
                 "56,-150 146,-180 190,0 196,170"),
          *locks(60, "70,-160 160,-176 206,-90 196,40", "70,-156 150,-150 176,-50 160,60")],
    worn_behind=cord("56,-176 90,-166 104,-134", "#f2f6fa", 16),
    front=[mass(CAP), *paired(22, "84,-100 102,-10 96,60 82,108"),
           *locks(46, "-30,-156 52,-106 96,-8", "-34,-154 -76,-100 -94,-20", "-32,-156 20,-96 56,-24"),
           lock("-32,-154 -12,-90 8,-20", 32), lock("-34,-154 -46,-100 -46,-52", 22)],
    worn=[group(flat(box(-30, -7, 60, 14, 7), "#3c9cf0"), at=(-80, y), angle=28) for y in (-80, -56)])

LANYARD = [line("-42,170 -34,300 0,430* 34,300 42,170", "#f2804c", 9),
           flat(box(-38, 430, 76, 96, 8), WHITE, rect(-38, 430, 76, 24, "#3c9cf0"),
                dot(0, 480, 14, "#f2c8a4"),
                rect(-22, 504, 44, 6, "#8a94a8"))]
OUTFIT = Outfit(
    WHITE, "#e0c898", sleeve_length=0.3, cuff=STRIPE, neckline="0,160* 72,180* 50,212 0,224",
    pattern=[line([(-170, y), (0, y + 14), (170, y)], STRIPE, 17, 0.9) for y in range(256, 780, 48)],
    over=LANYARD)
LOOK = Look(WOMAN, Face(OVAL, "#e2a47c", "#8a4c28", 17, 3, lashes=True, brow=5, lips="#e8887c", eyes=ALMOND,
                        brow_shape=ANGLED, mouth_width=1.04, dimples=True, blush_at=(0, 30, 52, 0.38)),
            HAIR, OUTFIT)
MOOD = Mood(mouth="talk", brows=-2, cheer=0.3, blush=0.3)


def bicycle():
    wheels = [[[line([(x, 0), polar(bearing, 130, x, 0)], "#d8dce4", 2) for bearing in range(0, 360, 20)],
               line(oval(x, 0, 134), "#34343e", 16)] for x in (-210, 210)]
    return [wheels, cord("-210,0 -140,-280* -80,-300", "#d8dce4", 10),
            cord("-156,-210 30,0* 210,0* 96,-190* 30,0* 110,-236", "#f2644c", 15),
            cel(box(60, -262, 110, 30, 15), "#6a4030"),
            cel("-310,-290* -160,-290* -176,-180* -290,-180*", "#d8a860",
                [line([(-320, y), (-150, y)], "#a87840", 3) for y in range(-274, -180, 16)])]


def town_map():
    """The folded map that every newcomer is given."""
    return cel("-84,-70* -28,-60* 28,-70* 84,-60* 84,70* 28,60* -28,70* -84,60*", PAPER,
               fill("-90,10* -30,-4 10,30 90,16* 90,80* -90,80*", "#8fd0f0"),
               rect(-28, -70, 56, 140, DEEP, 0.1),
               line("-66,-14 -40,-42 6,-20 48,-36", "#f2804c", 4, dash="8 5"),
               fill(star(56, -38, 14), "#f2644c"), depth=0)


def mended_tile():
    """A fish, painted by two children, and the golden seam through it."""
    seam = "6,-70 -6,-34* 12,-8* -2,22* 8,66"
    return tile("#6ab8ec", fill("-70,42* -34,34 0,44 34,34 66,42* 66,66* -70,66*", STRIPE),
                fill("-54,-2* -16,-30 28,-8* 54,-28* 48,-2* 54,24* 28,6* -16,24", "#f2644c"),
                dot(-34, -6, 6, WHITE), dot(-35, -6, 3, DEEP), line("-20,-20 -14,-2 -20,16", WHITE, 2.5),
                [line(oval(x, y, 5), WHITE, 2) for x, y in ((-48, -32), (-36, -50))],
                line(seam, "#b8801c", 7), line(seam, "#ffe27a", 4))


def setting():
    """The stone steps, with the roofs and the sea beyond."""
    return [
        backdrop("#3c94e8", "#9fdcf8", "#f0fcfc", until=760), cloud(170, 660, 1.7), cloud(790, 330, 1),
        gulls(4, (440, 420, 780, 620)),
        sea(720, "#3cb4dc", "#1c74bc", sun_at=760), land("560,724* 680,680 820,724*", "#6aa8a8", 726),
        town(40, (-20, 940, 920, 1200), 1.1, "#cfe8f0", 0.18), foliage(20, 1120, 190, "#58a858"),
        foliage(890, 1150, 170, "#6ab45c"),
        [blossom(x, y, 17, "#f478a8") for x, y, _ in scatter(14, (0, 980, 160, 1200))],
        steps(1230, "#ece0cc"),
    ]


def portrait():
    kaho = figure(LOOK, MOOD, turn=0.35, tilt=-5, right=on_hip(WOMAN, 1),
                  left=Arm((-200, 520), (-236, 320), hands.HOLD, bend=4, flip=True,
                           holds=group(town_map(), at=(-14, -48), angle=-12)))
    return [setting(), group(bicycle(), at=(400, 1600), scale=1.15),
            staged(kaho, at=(480, 650), scale=1.04, lean=-2),
            vignette(DEEP, 0.35)]


def gift():
    """Under the last lantern, her hand and yours press the mended tile into the wall."""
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
                  Mood(mouth="laugh", lids=0.1, brows=9, cheer=0.6, gaze=(4, 0), blush=0.8, tears=True),
                  turn=-0.7, tilt=-6, twist=0.7, slope=4,
                  left=Arm((-110, 520), (-20, 740), None, away=True),
                  right=Arm((100, 380), (-110, 224), hands.REST, bend=4, flip=True, near=1.05))
    wall = [backdrop("#10164a", "#3a3480", "#c8687c", until=520), stars(50, (0, 0, 900, 400)),
            firework(640, 260, 130, "#ff9ac0", 22), mosaic(520, size=104),
            band(490, HEIGHT, ("#3a2060", 0.35), ("#1c1440", 0.75))]
    return [
        canted(-6, wall), line("230,0 230,260", "#33202a", 5), lantern(230, 350, 1.8),
        glow(280, 640, 440, LAMPLIGHT, 0.9), group(mended_tile(), at=(280, 630), scale=1.9, angle=-6),
        staged(kaho, at=(610, 520), scale=1.42, lean=-7, tint="#ffeee0", rim=LAMPLIGHT, backlight=0.5),
        staged(players_arm(Arm((-60, 1360), (130, 900), hands.REST, bend=2, flip=True, near=1.55)),
               tint="#ffeee0", rim=LAMPLIGHT, rim_from=(1, -1)),
        lit_by(260, 600, 640, "#ffc070", 0.5), twinkles(5, (130, 460, 420, 530), LAMPLIGHT, 26),
        motes(20, (0, 200, 400, 1792), LAMPLIGHT), vignette(DEEP, 0.4),
    ]
