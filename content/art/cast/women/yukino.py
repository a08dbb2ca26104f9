"""Yukino Shirakawa, the night pharmacist."""

from dataclasses import replace

from .. import hands
from ..camera import blurred, lit_by, staged
from ..face import BRIDGE_NOSE, DROOPY, LONG_OVAL, SOFT, Face, Mood, spectacles
from ..figure import WOMAN, Look, Outfit, figure
from ..hair import CAP, Hair, lock, locks, mass, paired
from ..limbs import Arm
from ..pen import (WHITE, both_sides, box, cel, dot, fill, flat, glow, group, inked, line, oval, rect, stroke,
                   symmetric)
from ..props import GOLD, PAPER, handwriting, mug
from ..scenery import (EVERYWHERE, HEIGHT, WIDTH, backdrop, blossom, bottles, counter, leaf, ledge, motes,
                       rays, scatter, stars, tiling, town, vignette, window)

COLOUR, DEEP = "#8fc9b8", "#12292e"
WALL_CENTRE = 500
# The pharmacy's night behind her, so that her coat and the silver in her hair stand out at icon size
ICON = ("#2c5a60", "#123036")
COAT, SIGN = "#f8fbfc", "#5cf2b0"
COAT_FRONT = "46,160* 92,192 144,222* 140,310 152,400 134,590 176,800 196,1240* 50,1240* 34,600 44,340"

HAIR = Hair(
    "#6c7288", shine="#e4eaf8", gloss="band",
    back=[mass(symmetric("0,-170 98,-132 130,0 146,240 150,480* 0,480*")),
          *paired(46, "104,-60 140,140 164,340 168,520")],
    front=[mass(CAP), *paired(40, "60,-140 112,-40 116,160 122,400"),
           *paired(28, "70,-120 100,0 92,180 88,340"),
           *locks(50, "-20,-158 52,-104 94,10", "-22,-158 -72,-96 -96,16"),
           *locks(34, "-22,-156 18,-96 56,-20", "-22,-156 -48,-98 -66,-30"),
           lock("-20,-150 -10,-70 8,4", 13)],
    worn=[stroke("-50,-144 -98,-70 -112,60 -116,280", "#dfe4f2", 11, 0.9),
          stroke("-30,-152 -64,-100 -80,-20", "#dfe4f2", 7, 0.8),
          stroke("70,-128 108,-30 114,160 120,330", "#c8d0e4", 8, 0.7)])

# An open white coat with a name badge
OUTFIT = Outfit(
    "#7fb4a8", "#4a5068", sleeve=COAT, sleeve_ease=18,
    over=[both_sides(cel(COAT_FRONT,
                         COAT, line("84,740 160,734", inked(COAT))),
                     flat("46,158* 96,244* 74,260* 92,282* 36,450* 42,280", COAT)),
          flat(box(72, 392, 58, 34, 4), WHITE, rect(72, 392, 58, 10, "#3cb88c"))])

SLEEPLESS = both_sides(stroke("32,26 50,30 68,25", "#b08aa8", 4, 0.5))
FACE = Face(LONG_OVAL, "#fee6d8", "#7c78b8", 16, -3, lashes=True, brow=3.5, lips="#dd9a9e", marks=SLEEPLESS,
            glasses=spectacles(oval(50, 6, 36, 25), "#9a8c98", 2.2), eyes=DROOPY, brow_shape=SOFT,
            nose=BRIDGE_NOSE, mouth_width=1, lips_shape="thin", corners=-1.6, lower_lip=0.5,
            blush_at=(12, 28, 40, 0.3))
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
                    left=Arm((-176, 550), (-84, 424), hands.REST, bend=16),
                    right=Arm((186, 560), (130, 410), hands.GRIP, bend=-26, flip=True),
                    held=group(mug("#e89aa0"), at=(14, 340), scale=1.15))
    return [setting(), staged(yukino, at=(420, 640), scale=1.1, tint="#fafefa", rim=SIGN, rim_from=(1, -1)),
            counter(1540, "#8fb8ac"), bottles(660, 870, 1640, ("#b9824c", "#e8f0e0"), 130), vignette(DEEP)]


def gift():
    """Seen from above: asleep at last on the veranda, beside a tea labelled for two."""
    knit = Outfit("#f4e4d4", "#b8a4c8", neckline="0,160* 70,178* 46,214 0,228", sleeve_ease=22,
                  pattern=[line([(x, 230), (x, 780)], "#dcc4b4", 5, dash="14 8")
                           for x in range(-120, 121, 40)])
    checks = [[line([(at, 300), (at - 30, 800), (at + 10, 1500)], WHITE, 22, 0.25),
               line([(-420, at + 850), (0, at + 810), (520, at + 860)], WHITE, 22, 0.25)]
              for at in range(-360, 700, 120)]
    blanket = [cel("-300,520* -120,450 80,470 290,400* 340,800 320,1600* -340,1600* -350,900", "#b9a4dc",
                   checks,
                   [stroke(fold, "#7a62a8", 20, 0.4)
                    for fold in ("250,480 80,660 -160,760", "270,520 200,760 60,1000")],
                   depth=24),
               cel("-304,510* -120,436 80,456 292,388* 304,460* 80,530 -120,510 -316,584*", "#ece4f8")]
    fanned_out = [mass(symmetric("0,-170 104,-132 150,0 170,200 0,260")),
                  *locks(74, "70,-110 190,-50 250,70 340,110", "80,-60 180,70 220,210 310,270",
                         "70,0 140,160 190,290 180,400", "-70,-110 -170,-30 -200,110 -280,190",
                         "-70,-20 -150,130 -170,260 -230,350"), lock("90,-110 200,-110 280,-40 350,-30", 18)]
    asleep = replace(LOOK, face=replace(FACE, glasses="", marks=""), outfit=knit,
                     hair=replace(HAIR, back=fanned_out))
    cushion = group(cel(symmetric("0,-226 170,-222 246,-196 262,0 246,196 170,222 0,226"), "#f4b8b0",
                        [blossom(x, y, 15, "#fde4dc") for x, y, _ in scatter(40, (-250, -210, 250, 210))],
                        depth=20), at=(10, -10), angle=-8)
    yukino = figure(asleep, Mood("asleep", "faint", brows=5, blush=0.55), turn=-0.5, tilt=-8, slope=0,
                    left=Arm((-190, 440), (-166, 220), hands.FIST, bend=14, flip=True),
                    right=Arm((170, 540), (60, 700), None, away=True), behind=cushion, front=blanket)
    cup = [flat(oval(0, 0, 58), "#f8f4ec"), flat(oval(0, 0, 42), WHITE), dot(0, 0, 34, "#d8a444"),
           stroke("-24,-6 -14,-22 4,-26", WHITE, 5, 0.7)]
    tray = [cel(box(-130, -190, 260, 380, 30), "#8a4c3c", line(box(-116, -176, 232, 352, 20), "#b87454", 4)),
            group(tea_tin(), at=(0, -66), scale=1.15),
            [group(cup, at=(x, 108), scale=0.94) for x in (-58, 58)]]
    shade = [leaf(x, y, 2 + k * 2, k * 720, "#5a3c6c")
             for area in ((-40, -40, 940, 200), (820, 200, 940, 560), (-40, 1400, 400, 1800))
             for x, y, k in scatter(26, area)]
    return [
        group(tiling((-700, -500, 1500, 2200), (2200, 120), ("#e8b478", "#dca468", "#e0ac70"), "#a87040"),
              angle=-16),
        group(tray, at=(190, 610), angle=-8, scale=0.78), group(FACE.glasses, at=(236, 772), angle=20),
        staged(yukino, at=(540, 420), scale=1.02, lean=-24, tint="#fff8ee", rim="#fffbd8"),
        blurred(7, group(shade, opacity=0.3)), lit_by(360, 480, 640, "#fff0c0", 0.5),
        rays(-80, 60, (116, 150), "#fffbd8", 0.25), motes(26, (0, 200, 900, 1400), "#fffbe0", 11),
    ]
