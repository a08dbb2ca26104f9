"""Yukino Shirakawa, the night pharmacist."""

from dataclasses import replace

from .. import hands
from ..face import OVAL, Face, Mood, spectacles
from ..figure import WOMAN, Arm, Look, Outfit, figure, staged
from ..hair import CAP, Hair, lock, locks, mass, paired
from ..pen import (WHITE, both_sides, box, cel, fill, flat, glow, group, inked, line, oval, rect, stroke,
                   symmetric)
from ..props import GOLD, PAPER, handwriting, mug
from ..scenery import (EVERYWHERE, HEIGHT, WIDTH, backdrop, blossom, bottles, counter, foliage, ledge, motes,
                       pick, rays, scatter, stars, tiling, town, vignette, window)

COLOUR, DEEP = "#8fc9b8", "#12292e"
WALL_CENTRE = 500
COAT, SIGN = "#f8fbfc", "#5cf2b0"
COAT_FRONT = "46,160* 92,192 152,220* 140,310 152,400 134,590 176,800 196,1240* 50,1240* 34,600 44,340"

HAIR = Hair(
    "#55586e", shine="#d4dcf0",
    back=[mass(symmetric("0,-170 98,-132 130,0 146,240 150,480* 0,480*")),
          *paired(46, "104,-60 140,140 164,340 168,520")],
    front=[mass(CAP), *paired(40, "60,-140 112,-40 116,160 122,400"),
           *paired(28, "70,-120 100,0 92,180 88,340"),
           *locks(50, "-20,-158 52,-104 94,10", "-22,-158 -72,-96 -96,16"),
           *locks(34, "-22,-156 18,-96 56,-20", "-22,-156 -48,-98 -66,-30"),
           lock("-20,-150 -10,-70 8,4", 13)],
    worn=stroke("-50,-144 -98,-70 -112,60 -116,280", "#dfe4f2", 9, 0.85))

# An open white coat with a name badge
OUTFIT = Outfit(
    "#7fb4a8", "#4a5068", sleeve=COAT, sleeve_ease=18,
    over=[both_sides(cel(COAT_FRONT,
                         COAT, line("84,740 160,734", inked(COAT))),
                     flat("46,158* 96,244* 74,260* 92,282* 36,450* 42,280", COAT)),
          flat(box(72, 392, 58, 34, 4), WHITE, rect(72, 392, 58, 10, "#3cb88c"))])

SLEEPLESS = both_sides(stroke("32,26 50,30 68,25", "#b08aa8", 4, 0.5))
FACE = Face(OVAL, "#fee6d8", "#7c78b8", 16, -3, lashes=True, brow=3.5, lips="#dd9a9e", marks=SLEEPLESS,
            glasses=spectacles(oval(50, 6, 36, 25), "#9a8c98", 2.2))
LOOK = Look(WOMAN, FACE, HAIR, OUTFIT)
MOOD = Mood(mouth="faint", lids=0.3, brows=5, blush=0.18)


def tea_tin():
    """Its label prescribes two cups."""
    label = [flat(box(-50, -34, 100, 100, 6), PAPER), handwriting(-38, 38, 80, 2, 14),
             [group(mug("#e89aa0" if x < 0 else "#7fb4a8"), at=(x, 6), scale=0.3, flip=x < 0)
              for x in (-18, 18)]]
    return [cel(box(-64, -70, 128, 156, 12), "#5f9a78", depth=14), label,
            cel(box(-68, -88, 136, 34, 8), GOLD)]


def setting():
    """The pharmacy at night: shelves, drawers and the green cross in the window."""
    stock = ("#cfe8dc", "#8fc4b4", "#b9824c", "#e8f0e0", "#6fa4b8", "#d8b4a8")
    cross = "M-26,-76h52v50h50v52h-50v50h-52v-50h-50v-52h50Z"
    night = [backdrop("#0c1438", "#24406a", until=1000), stars(40, (560, 200, 900, 800)),
             town(9, (580, 860, 900, 1040), 1, "#14244a", 0.85, lit=True)]
    return [
        backdrop("#1c4a4c", "#2a6660", "#16383c"), window(600, 200, 330, 860, night, "#4a8478", (1, 3)),
        [[bottles(6, 560, y, stock, 96), ledge(y, "#6fa898", 16, right=560)] for y in range(250, 1100, 165)],
        tiling((0, 1120, WIDTH, HEIGHT), (150, 110), ("#2c5c58", "#326660"), "#183a3c"),
        [rect(x, y, 40, 12, "#b8c8a0", radius=6) for x in range(55, 900, 150)
         for y in range(1170, 1792, 110)],
        rect(*EVERYWHERE, "#0c3038", 0.35), glow(750, 420, 480, SIGN, 0.6),
        group(fill(cross, "#b8ffdc"), line(cross, SIGN, 10), at=(750, 420)),
    ]


def portrait():
    yukino = figure(LOOK, MOOD, turn=0.25, tilt=5,
                    left=Arm((-190, 560), (-86, 450), hands.REST, bend=14),
                    right=Arm((196, 570), (120, 440), hands.GRIP, bend=-14, flip=True),
                    held=group(mug("#e89aa0"), at=(14, 340), scale=1.15))
    return [setting(), staged(yukino, at=(420, 610), scale=1.14, tint="#fafefa", rim=SIGN, rim_from=(1, -1)),
            counter(1540, "#8fb8ac"), bottles(660, 870, 1640, ("#b9824c", "#e8f0e0"), 130), vignette(DEEP)]


def gift():
    """Asleep at last, in a cane chair on the veranda, with a tea labelled for two."""
    knit = Outfit("#f4e4d4", "#b8a4c8", neckline="0,160* 70,178* 46,214 0,228", sleeve_ease=22,
                  pattern=[line([(x, 230), (x, 780)], "#dcc4b4", 5, dash="14 8")
                           for x in range(-120, 121, 40)])
    blanket = cel("-420,760* -200,640 40,690 280,620 520,760* 520,1300* -420,1300*", "#b9a4dc",
                  [[line([(at, 600), (at - 40, 1300)], WHITE, 22, 0.25),
                    line([(-420, at + 1080), (520, at + 1040)],
                         WHITE, 22, 0.25)]
                   for at in range(-360, 520, 120)], depth=24)
    yukino = figure(replace(LOOK, face=replace(FACE, glasses="", marks=""), outfit=knit),
                    Mood("asleep", "faint", brows=5, blush=0.55), turn=-0.3, tilt=12,
                    left=Arm((-200, 540), (-126, 440), hands.REST, bend=4),
                    right=Arm((190, 580), (70, 490), hands.REST, bend=-14, flip=True),
                    behind=group(cel(box(-250, -150, 500, 1100, 150), "#d8a860",
                                     tiling((-250, -150, 250, 950), (44, 22), ("#e0b46c", "#d4a45c"),
                                            "#b08040", 0.5)),
                                 cel(box(-170, -90, 380, 290, 70), "#fdf0d0", depth=20), at=(20, 0)),
                    held=group(tea_tin(), at=(-6, 322), angle=-10, scale=1.05), front=blanket)
    chime = [line("160,120 160,400", "#6a4a3a", 2), flat("M124,340a36,38 0 1 1 72,0Z", "#d8f4fa"),
             group(flat(box(-13, 0, 26, 110), "#f2a0a8"), at=(160, 390), angle=14)]
    return [
        backdrop("#a8dcf4", "#fdf8dc", until=800), foliage(40, 760, 230, "#9ccc6a"),
        foliage(380, 900, 220, "#7fbc68"),
        foliage(90, 1080, 190, "#62a860"), [blossom(x, y, 16, pick(("#b4b4f4", "#f4c0dc"), k))
                                            for x, y, k in scatter(50, (0, 900, 300, 1180))],
        # The veranda: boards, paper doors and eaves
        tiling((0, 1200, WIDTH, HEIGHT), (900, 66), ("#dca468", "#d49a5e"), "#a87040"),
        tiling((700, 100, WIDTH, 1200), (100, 138), ("#fff6e0",), "#b98450"),
        rect(660, 0, 56, 1210, "#a87040"),
        tiling((0, 0, WIDTH, 130), (900, 16), ("#d8b474", "#c9a060"), "#9a7040"), chime,
        staged(yukino, at=(470, 610), scale=1.2, lean=7, tint="#fff8ee", rim="#fffbd8"),
        rays(-80, 60, (112, 158), "#fffbd8", 0.3), motes(26, (0, 200, 900, 1400), "#fffbe0", 11),
        vignette("#8a5a4a", 0.3),
    ]
