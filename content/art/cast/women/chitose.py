"""Chitose Kujo, conservator of the town clock."""

from dataclasses import replace

from .. import hands
from ..camera import blurred, staged
from ..face import DIAMOND, FAIR, HIGH_ARCH, SHARP, STRAIGHT_NOSE, Face, Mood
from ..figure import WOMAN, Look, Outfit, buttons, figure
from ..hair import CAP, Hair, braid, lock, locks, mass
from ..limbs import Arm, Leg, players_arm
from ..pen import (WHITE, both_sides, box, cel, cord, dot, fade, flat, glow, group, inked, line, oval, polar,
                   radial, rect, ribbon, stroke, symmetric)
from ..props import GOLD, PAPER
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, backdrop, gear, ledge, motes, rays, scatter, twinkle,
                       vignette)

COLOUR, DEEP = "#b07ab8", "#2a1830"
WALL_CENTRE = 520
PLUM, BRASS, BLOUSE, WAISTCOAT = "#62305e", "#d4a04a", "#fbf2e4", "#3a4a52"

LOUPE = [cord("-116,-60 -76,-106 0,-124 76,-106 116,-60", "#4a3028", 10), flat(oval(62, -116, 29), BRASS),
         flat(oval(65, -118, 19), "#b8e4ec", line("50,-108 72,-138", WHITE, 7, 0.8))]
PLAIT = [cel(ribbon("-96,410 -102,470 -84,530", 22, 44, 0), PLUM),
         braid("-96,120 -106,260 -96,400", 62, PLUM),
         flat(box(-114, 414, 38, 16, 6), BRASS)]
HAIR = Hair(
    PLUM, shine="#c888c0", gloss="sweep",
    back=[mass("0,-168 100,-126 122,0 90,104 0,130 -104,150 -130,10 -102,-126")],
    front=[mass(CAP), *locks(48, "-50,-140 -114,-40 -112,60 -92,160", "60,-140 108,-70 108,0"),
           *locks(54, "36,-156 -46,-104 -102,14", "40,-156 -4,-88 -74,-14"),
           *locks(40, "40,-156 80,-96 96,-6", "40,-154 24,-90 -16,-30"),
           lock("84,-70 98,20 88,80 100,140", 15)],
    worn=[PLAIT, LOUPE])

# A long skirt, a waistcoat with a watch chain, a cravat and brooch
OUTFIT = Outfit(
    BLOUSE, "#4a2848", sleeve_ease=22, cuff=WHITE,
    over=[cel(symmetric("0,640* 128,640* 176,800 220,1500* 0,1500*"), "#54284e",
              both_sides(stroke("60,760 84,1100 96,1500", "#341838", 14)), depth=24),
          cel(symmetric("0,420* 44,300 70,180* 116,204* 116,320 148,400 116,590 140,690* 44,750* 0,700*"),
              WAISTCOAT,
              line("0,420 0,700", inked(WAISTCOAT)), depth=18), buttons(0, (456, 520, 584, 648), BRASS),
          line("0,584 50,630 100,590", BRASS, 4, dash="7 3"), flat(box(-42, 150, 84, 44, 12), BLOUSE),
          cel("0,190* 36,250 20,310* 0,296* -20,310* -36,250", WHITE, depth=6),
          flat(oval(0, 200, 14, 17), "#3ca08c")])
FACE = Face(DIAMOND, FAIR, "#a8508c", 15, 5, lashes=True, brow=3.8, lips="#c8506a",
            marks=dot(44, 84, 2.8, "#5a3038"), eyes=SHARP, brow_shape=HIGH_ARCH, nose=STRAIGHT_NOSE,
            mouth_width=0.94, age=0.15, cheekbones=0.3, lips_shape="bow", chin="point",
            blush_at=(22, 26, 42, 0.34))
LOOK = Look(WOMAN, FACE, HAIR, OUTFIT)
MOOD = Mood(mouth="smirk", lids=0.24, brows=1, blush=0.22)


def dial(radius, colour, *movement):
    """At nine o'clock."""
    marks = [line([polar(hour * 30, radius * 0.76), polar(hour * 30, radius * 0.92)], colour, radius * 0.04)
             for hour in range(12)]
    return [movement, marks, stroke([(radius * 0.14, 0), (-radius * 0.6, 0)], colour, radius * 0.08),
            stroke([(0, radius * 0.14), (0, -radius * 0.8)], colour, radius * 0.06)]


def pocket_watch(*movement):
    return [cord(oval(0, -94, 15), GOLD, 5), flat(box(-10, -84, 20, 18, 3), GOLD), cel(oval(0, 0, 72), GOLD),
            flat(oval(0, 0, 59), PAPER), dial(59, "#3a2838", movement),
            stroke("-48,-14 -34,-40 -6,-50", WHITE, 7, 0.8)]


def setting():
    """Inside the tower: two layers of gears in a shaft of light."""
    wheels = ((130, 260, 250), (770, 520, 230), (470, 130, 140), (60, 760, 170), (850, 930, 190),
              (150, 1230, 290),
              (740, 1440, 310), (400, 560, 150))
    return [
        backdrop("#5a3438", "#3e2438", "#24162c"), glow(450, 560, 700, "#f2a850", 0.6),
        [gear(x, y, 130 + k * 120, "#5e3a3a", 6) for x, y, k in scatter(12, EVERYWHERE)],
        [rect(x, 0, 44, HEIGHT, fade("#6a4434", "#3a2428", across=True)) for x in (108, 748)],
        [gear(x, y, radius, (BRASS, "#b0703c", "#98803e")[i % 3], 5 + i % 2)
         for i, (x, y, radius) in enumerate(wheels)],
        rect(*EVERYWHERE, "#3a1c38", 0.25), rays(900, -80, (204, 218, 232), LAMPLIGHT, 0.4),
        motes(30, (0, 100, 900, 1400), LAMPLIGHT, 9),
    ]


def portrait():
    on_its_chain = [cord("0,0 0,64", GOLD, 3), group(pocket_watch(), at=(0, 140), scale=0.76)]
    chitose = figure(LOOK, MOOD, turn=-0.35, tilt=-6, left=Arm((-176, 540), (50, 580), hands.REST, bend=-14),
                     right=Arm((176, 530), (196, 290), hands.PINCH, bend=4, flip=True, holds=on_its_chain))
    return [setting(), staged(chitose, at=(400, 640), scale=1.08, lean=2, rim=LAMPLIGHT, rim_from=(1, -1), soft=True),
            vignette(DEEP)]


def gift():
    """She sits in the glow of the dial as it strikes nine; the watch with the old wheel lies in your hand."""
    tracery = [[line(oval(0, 0, radius), "#5a3430", width)
                for radius, width in ((560, 34), (410, 10), (200, 8))],
               [line([polar(bearing, 200), polar(bearing, 410)], "#5a3430", 6)
                for bearing in range(15, 360, 30)]]
    clock_face = [glow(0, 0, 1100, "#ffb860", 0.9), dot(0, 0, 560, radial("#fffdf0", "#fff0c0", "#ffc878")),
                  tracery, dial(570, "#5a3430")]
    old_wheel = [dot(0, 0, 42, "#4a2c44"), gear(0, 0, 38, "#e89a50")]
    skirt = cel("-124,690* -40,744* 0,704* 40,744* 126,684* 160,840 60,990 -10,1340* "
                "-180,1390 -400,1330* -350,1000 -320,860 -190,780", "#6a3462",
                [stroke(fold, "#341838", 16, 0.7) for fold in
                 ("60,800 -110,880 -220,960", "-230,960 -250,1160 -280,1360", "-90,980 -110,1380")],
                depth=26)
    chitose = figure(replace(LOOK, hair=replace(HAIR, worn=PLAIT)),
                     Mood(mouth="smile", lids=0.2, brows=5, cheer=0.4, gaze=(2, 1), blush=0.6), turn=-0.5,
                     tilt=-12, twist=0.3, slope=-3,
                     left=Arm((-150, 530), (-116, 240), hands.FIST, bend=10, flip=True),
                     right=Arm((176, 540), (206, 800), hands.CUP, bend=-56, flip=True),
                     legs=[Leg(-60, (-250, 930), (-310, 1400), -1, 40),
                           Leg(60, (-110, 980), (-110, 1450), -1, 40)],
                     lap=skirt)
    watch = [glow(0, -10, 150, "#fff6d0"), cord("0,-62 22,-76 44,-56 52,-10", GOLD, 1.5),
             group(pocket_watch(old_wheel), scale=0.62), twinkle(30, -30, 12)]
    return [
        backdrop("#2c1830", "#3e2030"), group(clock_face, at=(400, 640), scale=0.92, flip=True),
        gear(820, 1380, 260, "#6a4034"), ledge(1030, "#7a4a34", 70),
        staged(chitose, at=(600, 410), scale=0.74, tint="#f8dcd0", rim="#fff0c0", backlight=0.8, soft=True),
        staged(players_arm(Arm((-10, 1260), (200, 770), hands.OPEN, bend=-4, near=1.9, holds=watch)),
               tint="#f8dcd0", rim="#fff0c0", rim_from=(1, -1), backlight=0.5),
        blurred(7, gear(30, 30, 250, "#4a2c30"), gear(840, 1760, 300, "#a87038")),
        motes(20, (0, 640, 900, 1792), LAMPLIGHT), vignette(DEEP),
    ]
