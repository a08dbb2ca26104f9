"""Itsuki Tsuchiya, citrus grower and beekeeper."""

from dataclasses import replace

from .. import hands
from ..camera import lit_by, staged
from ..face import ANGULAR, BROAD_NOSE, DROOPY, SOFT, Beard, Face, Mood
from ..figure import MAN, Look, Outfit, buttons, figure, shirt_collar
from ..hair import CAP, NAPE, Hair, lock, locks, mass, paired
from ..limbs import Arm, Leg
from ..pen import (WHITE, both_sides, box, cel, cord, dot, fade, fill, flat, glow, group, lettering, line, mix, oval,
                   polar, rect, ribbon, shaded, star, stroke, symmetric)
from ..props import GOLD, PAPER, mandarin
from ..scenery import (HEIGHT, WIDTH, backdrop, cloud, foliage, grass, land, leaf, motes, orb, rays, sea,
                       tiling, vignette)

COLOUR, DEEP = "#94c45c", "#1e3020"
WALL_CENTRE = 900
STRAW, OVERALLS, CHESTNUT, LEAVES = "#f0cc7c", "#4c8450", "#60422e", "#4c9c50"

HAT_BRIM = cel(oval(0, -96, 226, 84), shaded(STRAW, 0.3), [line(oval(0, -96, r, r * 0.37), "#b88c48", 2)
                                                           for r in (150, 176, 202)])
HAT_CROWN = [cel("-112,-120* -92,-196 0,-222 92,-196 112,-120*", STRAW,
                 line("-116,-134 0,-162 116,-134", "#dc6c34", 26)),
             cel("-226,-96* -130,-140 0,-154 130,-140 226,-96* 120,-100 0,-112 -120,-100", STRAW, depth=4)]
HAIR = Hair(
    CHESTNUT, back=[NAPE, *locks(56, "40,60 110,130 150,220 140,300")],
    front=[mass(CAP), *paired(28, "74,-116 98,-56 102,-6"), *paired(48, "4,-156 62,-104 98,-8"),
           lock("0,-150 -26,-86 -34,-20", 18)],
    worn=HAT_CROWN, worn_behind=HAT_BRIM)

CHECKS = [[line([(at, 150), (at, 820)], "#d8a878", 12, 0.4),
           line([(-200, at + 380), (200, at + 380)], "#d8a878", 12, 0.4)]
          for at in range(-180, 440, 52)]
# Overalls over a checked shirt
OUTFIT = Outfit(
    "#fbf0d8", OVERALLS, sleeve_length=0.6, pattern=CHECKS, neckline="0,160* 54,160* 0,250*",
    over=[shirt_collar("#fbf0d8", MAN), both_sides(cord("118,208 100,300 92,400", OVERALLS, 30)),
          cel(symmetric("0,380* 116,380* 126,580 160,660* 176,900 174,1060 152,1450* 36,1450* 0,970*"),
              OVERALLS,
              flat(box(-62, 440, 124, 100, 12), OVERALLS), depth=22),
          both_sides(buttons(92, [400], GOLD, 11))])
FACE = Face(ANGULAR, "#edbf98", "#7a7a30", 14, -5, nose=BROAD_NOSE, brow=8, eyes=DROOPY, brow_shape=SOFT,
            beard=Beard(mix(CHESTNUT, "#b08060", 0.25), stubble=0.2, moustache=0.5, jaw=0.3), mouth_width=1.05, age=0.3)
LOOK = Look(MAN, FACE, HAIR, OUTFIT)
MOOD = Mood(mouth="broad", lids=0.2, brows=5, cheer=0.8, blush=0.25)


def citrus_tree(x, y, radius, fruit=11):
    return [foliage(x, y, radius, LEAVES, 0.45 + radius / 300),
            [mandarin(*polar(i * 137, radius * 0.85 * (i / fruit) ** 0.5, x, y), 5 + radius / 11)
             for i in range(1, fruit)]]


def bee(x, y):
    return group(fill(oval(-3, -14, 7, 12), WHITE, 0.85), fill(oval(7, -12, 6, 10), WHITE, 0.85),
                 flat(oval(0, 0, 16, 11), "#ffd23c", line("-12,0 16,0", "#3a2a20", 24, dash="5 6")),
                 at=(x, y), angle=-14)


def honey():
    """The first jar from his hives: mandarin honey, its cloth lid tied on, a drop running down its side."""
    comb = [[(*polar(bearing, 13, x, y), True) for bearing in range(30, 420, 60)]
            for x, y in ((-22, 10), (0, -3), (22, 10), (0, 23), (-22, 36), (22, 36))]
    label = [flat(oval(0, 22, 44, 40), PAPER, [line(cell, "#e8a030", 2.5) for cell in comb]),
             group(bee(0, 0), at=(2, 16), scale=1.2), line(oval(0, 22, 44, 40), "#b8681c", 3)]
    return [glow(0, 0, 190, "#ffe27a"),
            flat(box(-62, -60, 124, 146, 28), "#f8a81c", glow(0, 40, 90, "#fff0a0"),
                 stroke("-44,-36 -48,10 -42,60", WHITE, 10, 0.8)),
            label,
            cel("-58,-96* 58,-96* 80,-44* 40,-56 0,-40* -40,-56 -80,-44*", "#e8604c",
                [line([(x, -96), (x * 1.3, -46)], WHITE, 6, 0.6) for x in (-36, 0, 36)],
                line("-64,-70 64,-70", WHITE, 6, 0.6), depth=6),
            cord("-62,-66 0,-60 62,-66", STRAW, 6), cord("58,-66 78,-40 70,-24", STRAW, 5),
            cel("30,-44* 44,-44* 44,-10 50,8 37,16 30,4", "#ffc23c", depth=3),
            leaf(-56, -104, 0.6, -40, "#4c9a4a"),
            [dot(*polar(bearing, 10, -40, -108), 7, WHITE) for bearing in range(0, 360, 72)],
            dot(-40, -108, 4, "#ffd23c")]


def setting():
    """Three terraces of mandarins above the sea."""
    terraces = [[tiling((0, y + size * 0.6, WIDTH, HEIGHT), (size * 0.6, size * 0.3), ("#c8bca0", "#b8ac94"),
                        "#8c8470", 0.5),
                 rect(0, y + size * 0.4, WIDTH, size * 0.4, "#a4cc6c"),
                 [citrus_tree(x, y, size, 8) for x in range(first, WIDTH + size, int(size * 2.3))]]
                for y, size, first in ((950, 52, 20), (1130, 84, 70), (1460, 150, 20))]
    return [backdrop("#58acec", "#bce8f8", "#fffbe0", until=780), cloud(130, 640, 1.2), cloud(800, 700, 1),
            sea(760, "#6cc4e0", "#3c98cc", sun_at=760), land("-20,700* 200,800 520,940* 900,960*", "#8cc484"),
            terraces,
            citrus_tree(30, 60, 230), citrus_tree(880, 20, 190), rays(800, -100, (196, 214), "#fffbd8", 0.35)]


def portrait():
    crate = [[mandarin(x, y, 40) for y, first in ((440, -110), (480, -150))
              for x in range(first, -first + 1, 74)],
             [cel(box(-200, y, 400, 62, 5), "#d8a464", depth=6) for y in (490, 556, 622)],
             both_sides(cel(box(166, 486, 38, 202, 4), "#c08c50", depth=5))]
    itsuki = figure(LOOK, MOOD, turn=0.25, tilt=7, left=Arm((-262, 500), (-226, 620), hands.GRIP, bend=-48),
                    right=Arm((262, 500), (226, 620), hands.GRIP, bend=48, flip=True), held=crate)
    return [setting(), staged(itsuki, at=(450, 672), scale=0.98, rim="#fffbd8", rim_from=(1, -1), soft=True),
            bee(150, 740), bee(760, 800),
            vignette(DEEP, 0.35)]


def gift():
    """On the blanket under the grafted tree and its one fruit, he holds the first honey out to you."""
    itsuki = figure(replace(LOOK, hair=replace(HAIR, worn="", worn_behind="")),
                    Mood(mouth="broad", lids=0.2, brows=6, cheer=0.8, gaze=(-3, 1), blush=0.6), turn=-0.35,
                    tilt=-8, slope=3,
                    left=Arm((-250, 560), (-250, 420), hands.HOLD, bend=-36, near=1.3,
                             holds=group(honey(), at=(-10, -56), scale=0.9, angle=4)),
                    right=Arm((250, 600), (280, 850), hands.REST, bend=-70, flip=True),
                    # Sitting cross-legged: the shins cross in front, each foot under the other knee
                    legs=[Leg(-60, (-330, 880), (150, 1010), 1, 20), Leg(60, (330, 880), (-150, 1000), -1, 20)])
    gingham = [[fill([(450 + x * 0.5, 900, True), (478 + x * 0.5, 900, True), (530 + x * 1.5, 1800, True),
                      (450 + x * 1.5, 1800, True)], "#e8604c", 0.4) for x in range(-1100, 1100, 110)],
               [rect(0, 900 + row * row * 5 + row * 26, WIDTH, 13 + row * 5, "#e8604c", 0.4)
                for row in range(12)]]
    bough = [cord("170,360 380,230 720,150", "#8a6040", 40),
             cel(ribbon("170,1000 190,560 130,100", 220, 140, 120), "#8a6040", depth=30),
             [cord([(x, 226 - (x - 330) / 3), (x + 16, 272 - (x - 330) / 3)], "#fbf0d8", 10)
              for x in (330, 346, 362)],
             [foliage(x, y, radius, LEAVES, 1.1)
              for x, y, radius in ((820, 90, 200), (480, 10, 210), (90, 80, 240))],
             line("500,200 506,270", "#4c7a3a", 6), glow(506, 300, 110, "#fff0a0"), mandarin(506, 300, 36)]
    return [
        backdrop("#f8c888", "#fff0bc", until=640), orb(660, 520, 56, WHITE, "#ffd070"),
        rays(660, 540, range(10, 360, 40), "#fffbe0", 0.6, 420),
        sea(640, "#fce0a0", "#8fc4c0", "#8fc4c0", sun_at=740),
        land("0,740* 500,810 900,780*", fade("#c4d46c", "#5c9c50")),
        grass(110, (0, 840, 900, 1000), ("#7cb050", "#dce484"), 60), bough,
        cel("-20,990* 300,930 920,960* 920,1820* -20,1820*", "#fff6e8", gingham),
        glow(400, 1070, 380, "#7a3c3c", 0.6, squash=0.2),
        staged(itsuki, at=(570, 470), scale=0.7, lean=-3, tint="#fff6e4", rim="#fff0b0", rim_from=(1, -1),
               backlight=0.6, soft=True),
        group(cel(oval(0, 0, 150, 44), WHITE), mandarin(-44, -26, 44), mandarin(44, -20, 40), at=(250, 1250),
              scale=1.2),
        group(HAT_BRIM, HAT_CROWN, at=(620, 1480), scale=0.8, angle=-12),
        [group(cel("-34,-30* 34,-30* 28,30 -28,30", "#f4ecd8", rect(-34, -14, 68, 8, "#e8604c"), depth=5),
               flat(oval(0, -30, 34, 9), "#f4ecd8"), fill(oval(0, -29, 28, 6), "#e8b050"), at=(x, y), angle=angle)
         for x, y, angle in ((230, 1450, -4), (330, 1490, 6))],
        bee(720, 340), bee(330, 540), lit_by(740, 560, 640, "#ffe0a0", 0.5),
        motes(20, (400, 200, 900, 1792), "#fff6c8"),
        vignette("#7a4a30", 0.35),
    ]
