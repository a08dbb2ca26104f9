"""Minato Takase, ferry deckhand and trainee skipper."""

from dataclasses import replace

from .. import hands
from ..camera import canted, lit_by, staged
from ..face import ALMOND, BROAD, LEVEL, TAN, Face, Mood
from ..figure import MAN, Look, Outfit, buttons, figure, shirt_collar
from ..hair import CAP, NAPE, Hair, locks, mass, paired
from ..limbs import Arm, players_arm
from ..pen import WHITE, both_sides, box, cel, cord, fill, flat, glow, group, line, oval, polar, rect, star
from ..props import GOLD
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
LOOK = Look(MAN, Face(BROAD, TAN, "#2c94c8", 14, 0, brow=7.5, eyes=ALMOND, brow_shape=LEVEL, eye_gap=51,
                      mouth_width=1.12), HAIR, OUTFIT)
MOOD = Mood(mouth="beam", brows=3, cheer=0.6)


def rope(outline, width, twist=ROPE):
    return [cord(outline, ROPE, width), line(outline, twist, width, dash="7 9")]


def life_ring(x, y):
    ring = oval(x, y, 92)
    return [cord(ring, WHITE, 46), line(ring, "#f2503c", 46, dash="72.2 72.3")]


def bracelet():
    """As it lies round a wrist."""
    return [glow(0, 0, 130, "#fff6d0", 0.6),
            [rope([(-36, y), (0, y + 9), (36, y)], 13, "#2c5cb8") for y in (-18, -3, 12)],
            cord("-2,10 -10,34 -22,50", WHITE, 6), cord("4,10 14,30 14,52", WHITE, 6),
            flat(oval(0, 6, 12), GOLD)]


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
    coil = [rope(oval(-150 + i * 11, 410, 74 + i * 5, 196 - i * 5), 17, "#b8945c") for i in range(4)]
    minato = figure(LOOK, MOOD, turn=0.35, tilt=5, left=Arm((-230, 580), (-110, 490), hands.GRIP, bend=-6),
                    right=Arm((250, 530), (296, 280), hands.OPEN, bend=-2), lap=coil)
    return [setting(), staged(minato, at=(420, 668), scale=1, lean=-2), vignette(DEEP, 0.35)]


def gift():
    """His first crossing, seen through the wheel: your hand is on it too, and wears his bracelet."""
    skippers_cap = [cel("-110,-108* -146,-166 -80,-204 80,-204 146,-166 110,-108*", WHITE),
                    flat("-114,-90* -114,-122* 0,-140 114,-122* 114,-90* 60,-80 0,-78 -60,-80", NAVY),
                    line("-110,-104 0,-120 110,-104", GOLD, 6), flat(star(0, -166, 20), GOLD)]
    uniform = Outfit(WHITE, NAVY, sleeve_length=0.62, neckline="0,160* 54,160* 0,250*",
                     over=[shirt_collar(WHITE, MAN),
                           both_sides(cord("104,202 170,234", NAVY, 18), line("146,214 140,228", GOLD, 7),
                                      flat(box(56, 340, 84, 84, 8), WHITE)),
                           buttons(0, range(290, 800, 90), GOLD)])
    minato = figure(replace(LOOK, hair=replace(HAIR, worn=group(skippers_cap, angle=-5)), outfit=uniform),
                    Mood(mouth="beam", brows=5, cheer=0.8, gaze=(2, 1), blush=0.55), turn=-0.6, tilt=-8,
                    twist=0.3, right=Arm((236, 480), (170, 330), hands.GRIP, bend=-22, flip=True, near=1.1),
                    held=group(wheel(), at=(-70, 560), scale=1.2))
    view = [backdrop("#5a9ce0", "#ffd8b0", "#fff0b8", until=800), cloud(700, 480, 1.3, "#fff4e0", "#f4b8a4"),
            orb(260, 620, 54, WHITE, "#ffd070"),
            sea(740, "#8fd0d8", "#2c94c8", "#1c5c98", "#1c5c98", glitter="#fff6d0", sun_at=260),
            gulls(5, (140, 330, 420, 520))]
    wheelhouse = [backdrop("#e8dcc8", "#8a7868"), counter(1270, "#b06c38", 70),
                  [window(x, 270, 560, 990, view, "#9a6034", (1, 1)) for x in (-20, 580)]]
    return [
        canted(-8, wheelhouse),
        staged(minato, at=(520, 320), scale=0.98, lean=-6, tint="#fff4e4", rim="#ffe9a8", backlight=0.5),
        players_arm(Arm((-20, 1400), (230, 700), hands.GRIP, bend=4, flip=True, near=1.7)),
        group(bracelet(), at=(229, 700), angle=20, scale=1.2), lit_by(160, 600, 620, "#ffe0a0", 0.5),
        twinkles(4, (120, 600, 200, 760), LAMPLIGHT), vignette(DEEP, 0.4),
    ]
