"""Akane Hino, the fireworks maker."""

from dataclasses import replace

from .. import hands
from ..camera import canted, lit_by, staged
from ..face import ANGLED, HEART, SHARP, WARM, Face, Mood
from ..figure import WOMAN, Look, Outfit, figure, on_hip
from ..hair import CAP, Hair, locks, mass, paired
from ..limbs import Arm, players_arm
from ..pen import (WHITE, both_sides, box, cel, cord, dot, fill, flat, glow, group, line, oval, polar, rect,
                   shaded, star, stroke, symmetric)
from ..props import PAPER
from ..scenery import (EVERYWHERE, LAMPLIGHT, backdrop, bottles, firework, garland, land, ledge, orb, railing,
                       rays, scatter, sea, stars, streaks, tiling, vignette, window)

COLOUR, DEEP = "#f8a868", "#2e1630"
WALL_CENTRE = 810
INDIGO, KRAFT, TRUE_BLUE = "#34407e", "#d9ac72", "#4a9cff"

GOGGLES = [cord("-116,-76 -70,-108 0,-118 70,-108 116,-76", "#5a3a30", 16),
           both_sides(flat(oval(42, -122, 37, 31), "#c9964a"),
                      flat(oval(42, -122, 27, 22), "#8fdce0", line("24,-108 50,-146", WHITE, 9, 0.7)))]
HAIR = Hair(
    "#dc3c38", shine="#ffa07a", gloss="spikes",
    back=[mass(symmetric("0,-160 100,-120 112,0 76,92 0,100")),
          *paired(46, "70,-20 106,56 132,84", "80,-70 120,-6 156,16", "70,-110 124,-76 166,-72",
                  "50,20 78,84 86,126")],
    front=[mass(CAP),
           *locks(52, "20,-130 84,-160 138,-152", "0,-130 40,-184 84,-206", "10,-130 -8,-184 -4,-222",
                  "-10,-130 -64,-170 -112,-182", "-40,-130 -104,-130 -150,-116"),
           *paired(30, "84,-100 104,-20 88,52"),
           *locks(40, "30,-130 74,-76 82,-8", "-20,-130 -68,-80 -90,-14", "20,-130 36,-76 28,-26",
                  "0,-130 -32,-78 -52,-34", "10,-130 0,-70 -14,-10")],
    worn=GOGGLES)

# A work coat printed with fireworks, and a red sash
OUTFIT = Outfit(
    "#2a2630", "#3a3444", sleeve=INDIGO, sleeve_length=0.6, sleeve_ease=30, cuff="#f4ead8",
    neckline="0,160* 52,160* 48,216 0,246",
    over=[both_sides(cel("48,160* 92,192 144,222* 138,310 152,400 120,600 182,840* 30,850* 40,600 56,340",
                         INDIGO,
                         firework(116, 750, 62, "#dfe6ff", 14)),
                     cord("56,168 66,330 50,600 42,844", "#f4ead8", 22)),
          cel(box(-126, 574, 252, 48, 8), "#dc3c38")])

PLASTER = group(flat(box(-25, -8, 50, 16, 6), "#fbe8cc"), rect(-8, -6, 16, 12, "#e8c8a4"), at=(0, 31),
                angle=-7)
LOOK = Look(WOMAN, Face(HEART, WARM, "#e8962c", 17, 6, lashes=True, brow=5, lips="#e0847c", marks=PLASTER,
                        eyes=SHARP, brow_shape=ANGLED, mouth_width=1.1, lower_lip=1.2,
                        blush_at=(14, 40, 40, 0.42)),
            HAIR, OUTFIT)
MOOD = Mood(mouth="sly", brows=-6)


def shell(x, y, radius):
    """A firework in its paper case."""
    strips = [line(oval(0, 0, width, 62), shaded(KRAFT, 0.6), 1.6) for width in (16, 38, 54)]
    return group(cord("0,-58 4,-80 20,-90", "#f4ead8", 5),
                 cel(oval(0, 0, 62), KRAFT, strips, rect(-18, -34, 36, 64, PAPER), dot(0, -2, 11, TRUE_BLUE),
                     depth=14),
                 at=(x, y), scale=radius / 62)


def sparkler(x, y):
    sparks = [[stroke([(x, y), polar(bearing, 40 + k * 80, x, y)], "#ffe9a8", 3),
               fill(star(*polar(bearing, 40 + k * 80, x, y), 11, 6, 0.14), "#fff6d8")]
              for bearing, _, k in scatter(34, (0, 0, 360, 1))]
    return [glow(x, y, 250, "#ffb04a", 0.75), sparks, orb(x, y, 11, WHITE, "#fff0b0")]


def setting():
    """The workshop at dusk: shells drying on a line, jars of powder, mortars."""
    dusk = [backdrop("#4a3a8a", "#d8608a", "#ffb060", until=860),
            streaks(10, (100, 340, 800, 700), "#ffc8a0"),
            orb(700, 800, 44, "#fff0c0", "#ff9a50"),
            sea(820, "#f09a70", "#5a3a7a", sun_at=700, glitter="#ffe0a8"),
            land("0,700* 160,740 380,830*", "#6a3a6e", 830)]
    tags = garland((0, 200), (900, 230), 90, 9, lambda x, y, i: shell(x, y + 42, 26 + i % 3 * 4), "#d8c0a0")
    return [
        tiling(EVERYWHERE, (100, 1800), ("#5e3630", "#6a3e34", "#553030"), "#38202a"),
        window(90, 380, 720, 580, dusk, "#8a5438", (3, 1)), tags, ledge(970, "#a8683e", 28),
        [shell(x, 970 - r, r) for x, r in ((70, 52), (176, 40), (740, 38), (836, 54))],
        bottles(10, 900, 1240, ("#4a7cd8", "#c9964a", "#d8604c", "#6ab08c"), 110), ledge(1240, "#a8683e", 28),
        [cel(box(x, 1400, 84, 420, 8), "#8a6a4a", rect(x, 1470, 84, 20, KRAFT), depth=20)
         for x in range(10, 900, 100)],
        rays(700, 780, (200, 226), "#ffb060", 0.3),
    ]


def portrait():
    akane = figure(LOOK, MOOD, turn=-0.4, tilt=6, right=on_hip(WOMAN, 1),
                   left=Arm((-160, 530), (-196, 330), hands.CUP, bend=-56, flip=True),
                   held=shell(-258, 212, 72))
    return [setting(), staged(akane, at=(490, 655), scale=1.04, lean=-3, tint="#fff0e8", rim="#ffb070",
                              rim_from=(1, -1)),
            vignette(DEEP)]


def gift():
    """The true blue opens over the harbour, and she leans in to light your sparkler from hers."""
    unguarded = replace(LOOK, hair=replace(HAIR, worn=""), outfit=replace(OUTFIT, over=[OUTFIT.over, group(
        GOGGLES, at=(0, 118), scale=0.72, angle=180)]))
    akane = figure(unguarded, Mood("wink", "laugh", brows=3, cheer=0.4, blush=0.75, tears=True), turn=0.5,
                   tilt=-6,
                   twist=0.2, slope=8, left=Arm((-236, 70), (-210, -160), hands.FIST, bend=6, flip=True),
                   right=Arm((190, 450), (80, 360), hands.FIST, bend=14, flip=True, near=1.3,
                             holds=cord("-44,26 200,-100", "#e8d0b0", 3)))
    harbour = [backdrop("#080c30", "#16246a", "#3a4aa0", until=1200), stars(90, (0, 0, 900, 1000)),
               firework(540, 330, 360, TRUE_BLUE, 48), firework(130, 200, 90, "#7fd8ff", 20),
               land("0,1040* 240,1100 520,1200*", "#141a48", 1202),
               sea(1200, "#2a3c94", "#0a1038", glitter="#8fc4ff", sun_at=640), railing(1400, "#2a2c58")]
    yours = Arm((1000, 1220), (780, 890), hands.GRIP, bend=-26, near=1.6,
                holds=cord("14,40 -22,-86", "#e8d0b0", 3))
    return [canted(11, harbour),
            staged(akane, at=(390, 470), scale=1.08, lean=13, tint="#e8dcf4", rim="#8fc8ff", rim_from=(0, -1),
                   backlight=0.7),
            staged(players_arm(yours), tint="#e8dcf4", rim=LAMPLIGHT), lit_by(620, 650, 480, "#ffc070", 0.9),
            sparkler(630, 650), vignette("#080c30", 0.5)]
