"""Itsuki Tsuchiya, citrus grower and beekeeper."""

from dataclasses import replace

from .. import hands
from ..face import ANGULAR, Face, Mood
from ..figure import MAN, Arm, Look, Outfit, buttons, figure, shirt_collar, staged
from ..hair import CAP, NAPE, Hair, lock, locks, mass, paired
from ..pen import (WHITE, both_sides, box, cel, cord, fade, fill, flat, glow, group, lettering, line, oval,
                   polar, rect, ribbon, shaded, star, stroke, symmetric)
from ..props import GOLD, PAPER, mandarin
from ..scenery import (EVERYWHERE, HEIGHT, WIDTH, backdrop, cloud, foliage, grass, land, motes, orb, rays,
                       sea, tiling, vignette)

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
    front=[mass(CAP), *paired(26, "76,-110 104,-20 100,60 108,120"), *paired(48, "4,-156 62,-104 98,-8"),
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
BEARD = fill(symmetric("0,108 24,112 54,100 78,70* 66,104 26,134 0,140"),
             fade((CHESTNUT, 0), (CHESTNUT, 0.75)))
LOOK = Look(MAN, Face(ANGULAR, "#edbf98", "#7a7a30", 14, -2, brow=8, stubble=0.12, marks=BEARD), HAIR, OUTFIT)
MOOD = Mood(mouth="smile", lids=0.15, brows=2)


def citrus_tree(x, y, radius, fruit=11):
    return [foliage(x, y, radius, LEAVES, 0.45 + radius / 300),
            [mandarin(*polar(i * 137, radius * 0.85 * (i / fruit) ** 0.5, x, y), 5 + radius / 11)
             for i in range(1, fruit)]]


def bee(x, y):
    return group(fill(oval(-3, -14, 7, 12), WHITE, 0.85), fill(oval(7, -12, 6, 10), WHITE, 0.85),
                 flat(oval(0, 0, 16, 11), "#ffd23c", line("-12,0 16,0", "#3a2a20", 24, dash="5 6")),
                 at=(x, y), angle=-14)


def honey():
    return [glow(0, 0, 190, "#ffe27a"),
            flat(box(-62, -60, 124, 146, 28), "#f8a81c", glow(0, 40, 90, "#fff0a0"),
                 stroke("-44,-36 -48,10 -42,60", WHITE, 10, 0.8)),
            cel("-52,-92* 52,-92* 74,-44* 36,-54 0,-42* -36,-54 -74,-44*", "#e8604c", depth=6),
            line("-58,-72 58,-72", STRAW, 6),
            flat(star(4, 18, 36, 3, 1), PAPER), lettering("1", 4, 33, 42, "#b8681c")]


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
    itsuki = figure(LOOK, MOOD, turn=0.25, tilt=4, left=Arm((-296, 520), (-232, 610), hands.GRIP, bend=-34),
                    right=Arm((296, 520), (232, 610), hands.GRIP, bend=34, flip=True), held=crate)
    return [setting(), staged(itsuki, at=(450, 630), scale=1.04, rim="#fffbd8", rim_from=(1, -1)),
            bee(150, 740), bee(760, 800),
            vignette(DEEP, 0.35)]


def gift():
    """A picnic under the grafted tree, with the first jar of honey."""
    itsuki = figure(replace(LOOK, hair=replace(HAIR, worn="", worn_behind="")),
                    Mood("laughing", "talk", brows=5, blush=0.45),
                    turn=0.55, tilt=8, right=Arm((250, 590), (270, 400), hands.GRIP, bend=-24),
                    held=group(honey(), at=(222, 226), scale=1.1))
    gingham = [[rect(at, 1380, 50, 420, "#e8604c", 0.4), rect(0, 1420 + at, WIDTH, 44, "#e8604c", 0.4)]
               for at in range(0, 900, 100)]
    basket = [[mandarin(x, y, 48) for x, y in ((600, 1480), (760, 1480), (680, 1450))],
              cel("520,1490* 840,1490* 800,1660* 560,1660*", "#c8904c",
                  [line([(500, y), (860, y)], "#98642c", 9, dash="26 14") for y in range(1510, 1660, 24)],
                  depth=20)]
    return [
        backdrop("#f8c888", "#fff0bc", until=860), orb(770, 720, 56, WHITE, "#ffd070"),
        sea(860, "#fce0a0", "#8fc4c0", sun_at=770),
        land("0,1060* 500,1130 900,1080*", fade("#c4d46c", "#5c9c50")),
        grass(110, (0, 1170, 900, 1460), ("#7cb050", "#dce484")),
        # The tree, bound where it was grafted
        cel(ribbon("70,1400 110,800 80,200", 210, 130, 120), "#8a6040", depth=30),
        cord("110,500 300,300 560,200", "#8a6040", 44),
        [cord([(36, y), (176, y - 12)], "#fbf0d8", 12) for y in (640, 660, 680)],
        [citrus_tree(*crown) for crown in ((820, 170, 220), (480, 70, 250), (100, 150, 270))],
        staged(itsuki, at=(370, 610), scale=1.2, lean=-2, tint="#fff6e4", rim="#fff0b0", rim_from=(1, -1)),
        cel("-20,1500* 300,1430 920,1470* 920,1820* -20,1820*", "#fff6e8", gingham), basket, bee(770, 800),
        bee(620, 690),
        group(cel(oval(0, 0, 150, 44), WHITE), mandarin(-44, -26, 44), mandarin(44, -20, 40), at=(230, 1640)),
        motes(26, EVERYWHERE, "#fff6c8"),
    ]
