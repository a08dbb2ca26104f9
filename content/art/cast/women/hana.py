"""Hana Asakura, the baker."""

from dataclasses import replace

from .. import hands
from ..camera import canted, lit_by, staged
from ..face import BUTTON_NOSE, FAIR, ROUND, ROUND_EYES, Face, Mood
from ..figure import WOMAN, Look, Outfit, buttons, figure, shirt_collar
from ..hair import CAP, Hair, locks, mass, paired
from ..limbs import Arm, Leg
from ..pen import (WHITE, both_sides, box, cel, cord, dot, fill, flat, glow, group, line, oval, path, polar, rect,
                   shaded, stroke, symmetric)
from ..props import mandarin
from ..scenery import (EVERYWHERE, HEIGHT, backdrop, band, cloud, counter, gulls, land, leaf, ledge, mosaic,
                       motes, orb, pendant, pick, rays, scatter, sea, steam, streaks, tiling, town, twinkles,
                       vignette, window)

COLOUR, DEEP = "#f5b94a", "#4a2c22"
WALL_CENTRE = 760
CRUST, CRUMB, KERCHIEF, APRON = "#dc9444", "#fff0cc", "#ffd04a", "#fff6e2"

HAIR = Hair(
    "#9c5a34",
    back=[mass(symmetric("0,-170 100,-130 138,0 132,84 90,126 0,110")),
          *paired(44, "100,-60 140,40 128,104 92,134", "110,-40 146,50 162,96")],
    front=[mass(CAP), *paired(44, "60,-140 112,-60 120,40 86,112"),
           *paired(30, "50,-140 92,-70 100,10 86,66"),
           *locks(46, "14,-150 64,-96 84,-10", "0,-150 -60,-96 -82,-12", "14,-155 36,-96 44,-22",
                  "8,-155 -28,-96 -44,-24", "12,-155 0,-90 4,-12")],
    # The kerchief, knotted over one ear
    worn=[cel("-124,-52* -108,-136 0,-188 108,-136 124,-52* 78,-108 0,-130 -78,-108", KERCHIEF,
              [dot(*polar(bearing, 156 + bearing % 20 - abs(bearing) / 4), 6, WHITE)
               for bearing in range(-60, 61, 10)]),
          cel("120,-74* 150,-122 190,-124* 170,-84", KERCHIEF, depth=6),
          cel("120,-70* 166,-62 184,-22* 140,-32", KERCHIEF, depth=6), flat(oval(122, -72, 15), KERCHIEF)])

# A blouse with rolled sleeves, under an apron with an ear of wheat
OUTFIT = Outfit(
    "#e98a62", "#7a5a4a", sleeve_length=0.62, cuff=APRON,
    over=[shirt_collar(WHITE), both_sides(cord("84,196 80,260 76,330", APRON, 20)),
          cel(symmetric("0,322* 92,318* 112,450 112,586* 166,780 186,1180* 0,1200"), APRON,
              flat(box(-74, 700, 148, 130, 18), APRON), rect(-130, 574, 260, 32, KERCHIEF),
              [leaf(side * 2, y, 0.5, side * 40, CRUST) for y in (400, 418, 436) for side in (-1, 1)],
              depth=20),
          buttons(-76, [338], CRUST), buttons(76, [338], CRUST)])

# A dusting wiped across one cheek with a floury finger: faint where it thins, so that it stays a mark
FLOUR = [glow(-62, 54, 28, "#fffaf0", 0.6, squash=0.4), stroke("-84,55 -64,48 -42,50", "#fffaf0", 7, 0.9),
         stroke("-78,63 -62,59 -50,60", "#fffaf0", 4.5, 0.8),
         [dot(x, y, r, "#fffaf0", 0.7) for x, y, r in ((-40, 56, 1.6), (-86, 48, 1.3), (-54, 66, 1.2))]]
LOOK = Look(WOMAN, Face(ROUND, FAIR, "#c0782c", 19, lashes=True, brow=4, lips="#f09a94", marks=FLOUR,
                        eyes=ROUND_EYES, nose=BUTTON_NOSE, mouth_width=1.05, chin="round",
                        blush_at=(6, 32, 46, 0.62)), HAIR,
            OUTFIT)
MOOD = Mood(mouth="laugh", brows=3, blush=0.4)


def baguette():
    cuts = [stroke([(-20, y + 34), (0, y), (20, y - 40)], CRUMB, 18) for y in range(-210, 240, 84)]
    return cel(box(-36, -290, 72, 580, 36), CRUST, cuts, depth=14)


def loaf(x, y, size):
    cuts = [stroke([(at - 14, -46), (at + 4, -26), (at + 10, 0)], CRUMB, 13) for at in (-34, 0, 34)]
    return group(cel("-70,20* -60,-28 0,-52 60,-28 70,20*", CRUST, cuts), at=(x, y - 20 * size), scale=size)


def half_loaf():
    """Broken open, to show the peel in the crumb."""
    crumb = "-74,44* -80,-10 -46,-58 10,-68 60,-42 76,4 68,46* 0,54"
    return [group(cel(crumb, CRUST, [dot(x, y, 2.5, WHITE) for x, y, _ in scatter(40, (-70, -70, 80, 40))]),
                  at=(26, -12), scale=1.06),
            flat(crumb, CRUMB, [fill(oval(x, y, 3 + k * 5, 3 + k * 2), pick(("#ecd09c", "#ff9d2b"), k))
                                for x, y, k in scatter(26, (-64, -50, 60, 40))],
                 line(path(crumb), CRUST, 14))]


def setting():
    """The bakery at dawn: brick wall, arched window, bread racks."""
    dawn = [backdrop("#8fa8dc", "#f7c0b4", "#ffe6a8", until=900), orb(640, 800, 40, "#fffbe0", "#ffd98a"),
            streaks(9, (200, 300, 800, 640), "#fff0e0"), sea(850, "#f2c8a8", "#7f9cc4"),
            town(16, (200, 930, 900, 1080), 1, "#c98f98", 0.45)]
    return [
        tiling(EVERYWHERE, (120, 56), ("#f3d9b4", "#efd0a6", "#f6e0c0"), "#e0bc92", stagger=0.5),
        window(270, 190, 560, 880, dawn, "#8a5634", (3, 3), arched=True),
        # The racks, with one place kept free
        rect(0, 300, 226, 1500, "#7a4a2e"),
        [[loaf(46, y, 0.8), y != 780 and loaf(164, y, 0.75), ledge(y, "#b97c48", right=236)]
         for y in range(460, 1500, 160)],
        ledge(1070, "#b97c48", 30, left=236), [loaf(x, 1070, 0.9) for x in (340, 640, 790)],
        pendant(130, 210, "#4f8a7c"), rays(660, 760, (200, 222, 246), "#fff2c0", 0.35),
    ]


def portrait():
    hana = figure(LOOK, MOOD, turn=0.3, tilt=7,
                  left=Arm((-180, 520), (-232, 300), hands.OPEN, bend=2, flip=True),
                  right=Arm((210, 560), (70, 500), hands.GRIP, bend=8, flip=True),
                  held=group(baguette(), at=(92, 330), angle=33))
    return [setting(), staged(hana, at=(460, 645), scale=1.04, lean=-2, rim="#fff2c0", rim_from=(1, -1)),
            counter(1480, "#c98c54"), loaf(150, 1580, 1.9), loaf(760, 1590, 1.7), mandarin(420, 1560, 42),
            mandarin(510, 1580, 40), motes(26, (0, 200, 900, 1400), "#fff6dc", 9), vignette(DEEP, 0.4)]


def gift():
    """At the sea wall at sunrise, she holds out to you half of her own loaf, still steaming."""
    yours = group(half_loaf(), steam(0, -80, 170, 14, 0.7), at=(-26, -40), angle=-12, scale=1.1)
    hers = group(half_loaf(), at=(-8, -34), scale=0.92, angle=10, flip=True)
    hana = figure(replace(LOOK, outfit=replace(OUTFIT, legs="#5f74a8", shoes="#d9604c")),
                  Mood("laughing", "laugh", brows=6, blush=0.7), turn=-0.35, tilt=-8, twist=0.2,
                  left=Arm((-270, 540), (-240, 420), hands.HOLD, bend=22, near=1.4, holds=yours),
                  right=Arm((200, 570), (110, 450), hands.HOLD, bend=16, flip=True, holds=hers))
    view = [backdrop("#6f86cc", "#e9a6b8", "#ffc890", "#fff0b8", until=900),
            streaks(12, (0, 160, 900, 640), "#ffe0cc", 420), cloud(760, 250, 1.1, "#ffe2c8", "#e9a6b8"),
            rays(700, 880, range(-80, 80, 20), "#fff6d0", 0.35), orb(700, 860, 90, "#fffbe6", "#ffcf7a"),
            land("0,900* 110,850 260,890*", "#b984a0", 905),
            sea(900, "#ffcfa0", "#c98fae", "#5f74b0", glitter="#fff6d0", sun_at=700),
            gulls(5, (500, 300, 820, 560))]
    wall = [mosaic(1190, size=58), band(1130, 1170, "#ffe9c4", "#e0c4b0"),
            band(1200, HEIGHT, ("#6a3a7a", 0.2), ("#4a2c6a", 0.5)),
            group(cel("-120,0* -100,-70 100,-70 120,0*", "#c8905c",
                      [line([(x, -68), (x * 1.1, 0)], "#a06a3c", 4) for x in range(-90, 100, 30)]),
                  mandarin(-50, -92, 34), mandarin(20, -100, 32), mandarin(80, -86, 30),
                  at=(700, 1160), scale=0.8)]
    return [canted(-3, view, wall),
            staged(hana, at=(400, 380), scale=1.08, lean=-3, tint="#fff0e4", rim="#fff0b0", backlight=0.6),
            lit_by(700, 860, 620, "#ffd890"), twinkles(6, (520, 500, 860, 900), "#ffe9a8")]
