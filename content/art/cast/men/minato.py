"""Minato Takase, ferry deckhand and trainee skipper."""

from dataclasses import replace

from .. import hands
from ..face import ANGULAR, TAN, Face, Mood
from ..figure import MAN, Arm, Look, Outfit, buttons, figure, shirt_collar, staged
from ..hair import CAP, NAPE, Hair, locks, mass, paired
from ..pen import WHITE, both_sides, box, cel, cord, fill, flat, glow, group, line, oval, polar, rect, star
from ..props import GOLD, PAPER
from ..scenery import (HEIGHT, LAMPLIGHT, WIDTH, backdrop, cloud, counter, garland, gulls, land, orb, railing,
                       sea, tiling, town, twinkles, vignette, window)

COLOUR, DEEP = "#48b0e0", "#10304a"
WALL_CENTRE = 1230
VEST, ROPE, NAVY = "#ff7a2c", "#e4c890", "#263c68"

HAIR = Hair(
    "#dcb068", shine="#fff0c0",
    back=[NAPE, *paired(40, "84,-70 118,-10 136,30", "60,10 80,60 92,92")],
    front=[mass(CAP), *paired(26, "84,-100 104,-30 96,36"),
           *locks(44, "20,-150 96,-126 146,-64", "0,-150 -84,-140 -146,-98", "-30,-140 -104,-90 -134,-30",
                  "10,-150 60,-182 112,-172", "20,-150 -8,-188 -54,-196"),
           *locks(44, "24,-156 76,-96 92,-18", "20,-156 -56,-110 -92,-30", "26,-156 46,-96 38,-34",
                  "22,-156 -20,-100 -56,-38", "24,-156 8,-90 -14,-16")])

# A life vest with reflectors and two buckles
OUTFIT = Outfit(
    "#f8fafc", NAVY, sleeve_length=0.3, cuff=NAVY, neckline="0,160* 60,164* 44,206 0,224",
    over=[both_sides(cel("62,168* 140,204* 140,340 176,440 162,700* 10,710* 10,360 54,270", VEST,
                         rect(66, 300, 66, 30, "#eef2f8"), depth=18)),
          [[rect(-166, y, 332, 24, "#2c3040"), flat(box(-26, y - 7, 52, 38, 6), "#4a5064")]
           for y in (480, 600)]])
LOOK = Look(MAN, Face(ANGULAR, TAN, "#2c94c8", 15, 0, brow=7.5), HAIR, OUTFIT)
MOOD = Mood(mouth="grin", brows=2)


def rope(outline, width, twist=ROPE):
    return [cord(outline, ROPE, width), line(outline, twist, width, dash="7 9")]


def life_ring(x, y):
    ring = oval(x, y, 92)
    return [cord(ring, WHITE, 46), line(ring, "#f2503c", 46, dash="72.2 72.3")]


def bracelet():
    knot = [cord(oval(x, 52, 17, 13), colour, 9) for x, colour in ((-12, "#3c8cd8"), (12, WHITE))]
    return [glow(0, 0, 150, "#fff6d0"), rope(oval(0, -4, 58, 54), 20, "#2c5cb8"),
            cord("-4,60 -16,100", WHITE, 7),
            cord("6,60 22,94", "#3c8cd8", 7), knot]


def wheel():
    wood = "#b06c38"
    spokes = [[cord([(0, 0), polar(bearing, 330)], wood, 20),
               cord([polar(bearing, 340), polar(bearing, 392)], wood, 32)]
              for bearing in range(22, 360, 45)]
    return [spokes, cord(oval(0, 0, 280), wood, 50), line(oval(0, 0, 280), GOLD, 8),
            cel(oval(0, 0, 64), GOLD)]


def setting():
    """The ferry's deck: bunting, rail and life ring, the town astern."""
    flags = ("#f2503c", WHITE, "#ffd23c", "#2c64c8")
    return [
        backdrop("#2c84e4", "#84d0f8", "#ecfaff", until=860), cloud(760, 790, 1.6), cloud(90, 520, 1.1),
        sea(860, "#2ca8dc", "#1464b0", sun_at=140), land("-20,780* 110,770 330,864*", "#5ca494", 866),
        town(7, (10, 826, 170, 846), 0.36, "#bfe4f0", 0.3), gulls(6, (540, 380, 880, 740)),
        garland((-20, 90), (920, 240), 80, 11,
                lambda x, y, i: fill([(x - 30, y - 4, True), (x + 30, y + 4, True), (x - 4, y + 74, True)],
                                     flags[i % 4])),
        railing(1170, "#f8fafc"),
        tiling((0, 1490, WIDTH, HEIGHT), (420, 52), ("#d4a468", "#c8965c"), "#8a6038", 0.5),
        life_ring(790, 1310),
    ]


def portrait():
    coil = [rope(oval(-176 + i * 11, 410, 74 + i * 5, 196 - i * 5), 17, "#b8945c") for i in range(4)]
    minato = figure(LOOK, MOOD, turn=0.35, tilt=5, left=Arm((-290, 560), (-176, 440), hands.GRIP, bend=4),
                    right=Arm((306, 520), (290, 270), hands.OPEN, bend=6), held=coil)
    return [setting(), staged(minato, at=(420, 600), scale=1.04, lean=-2), vignette(DEEP, 0.35)]


def gift():
    """In the wheelhouse on his first crossing, with a rope bracelet."""
    skippers_cap = [cel("-110,-108* -146,-166 -80,-204 80,-204 146,-166 110,-108*", WHITE),
                    flat("-114,-90* -114,-122* 0,-140 114,-122* 114,-90* 60,-80 0,-78 -60,-80", NAVY),
                    line("-110,-104 0,-120 110,-104", GOLD, 6), flat(star(0, -166, 20), GOLD)]
    uniform = Outfit(WHITE, NAVY, sleeve_length=0.62, neckline="0,160* 54,160* 0,250*",
                     over=[shirt_collar(WHITE, MAN),
                           both_sides(cord("104,196 180,228", NAVY, 18), line("150,208 146,222", GOLD, 7),
                                      flat(box(56, 340, 90, 84, 8), WHITE)),
                           buttons(0, range(290, 800, 90), GOLD)])
    minato = figure(replace(LOOK, hair=replace(HAIR, worn=group(skippers_cap, angle=-5)), outfit=uniform),
                    Mood(mouth="laugh", lids=0.15, brows=5, gaze=(4, 0), blush=0.55), turn=-0.6, tilt=-6,
                    left=Arm((-270, 540), (-290, 370), hands.PINCH, bend=2, flip=True),
                    right=Arm((230, 600), (130, 640), hands.GRIP, bend=-20, flip=True),
                    held=[group(bracelet(), at=(-212, 164), scale=1.15), group(wheel(), at=(-20, 960))])
    view = [backdrop("#5a9ce0", "#ffd8b0", "#fff0b8", until=900), cloud(700, 480, 1.3, "#fff4e0", "#f4b8a4"),
            orb(130, 640, 54, WHITE, "#ffd070"),
            sea(820, "#ffd8a0", "#3c94c0", "#1c5c98", glitter="#fff6d0", sun_at=130),
            gulls(4, (60, 300, 380, 520))]
    return [
        backdrop("#e8dcc8", "#8a7868"), [window(x, 200, 560, 1060, view, "#9a6034", (1, 1))
                                         for x in (-140, 460)],
        [[flat(oval(x, 96, 52), GOLD), flat(oval(x, 96, 41), PAPER),
          line([(x, 96), polar(x, 32, x, 96)], NAVY, 4)]
         for x in (300, 450, 600)], counter(1270, "#b06c38", 70),
        staged(minato, at=(540, 620), scale=1.14, lean=-2, tint="#fff4e4", rim="#ffe9a8"),
        twinkles(5, (170, 700, 330, 900), LAMPLIGHT), vignette(DEEP, 0.4),
    ]
