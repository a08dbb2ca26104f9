"""Shiori Fumizuki, assistant at the second-hand bookshop."""

from dataclasses import replace

from .. import hands
from ..camera import distant, staged
from ..face import PALE, PETITE, PETITE_NOSE, ROUND_EYES, SOFT, Face, Mood, spectacles
from ..figure import WOMAN, Look, Outfit, buttons, figure
from ..hair import CAP, Hair, mass, paired
from ..limbs import Arm, players_arm
from ..pen import WHITE, both_sides, box, cel, cord, flat, glow, group, line, oval, rect, shaded, symmetric
from ..props import GOLD, PAPER, cat_body, cat_head, handwriting
from ..scenery import (EVERYWHERE, LAMPLIGHT, backdrop, band, blossom, books, cloud, leaf, ledge, motes,
                       pendant, pick, rays, scatter, sea, streaks, tiling, vignette, window)

COLOUR, DEEP = "#a4b46a", "#262618"
WALL_CENTRE = 560
MOSS = "#7c9450"
BINDINGS = ("#9a4a3c", "#3f6a6a", "#c9a05a", "#5a5080", "#6a7a44", "#d8c8a4", "#7a4a34")

HAIR = Hair(
    "#4e3a34", shine="#a88a74", gloss="blunt",
    back=[mass(symmetric("0,-172 102,-132 134,0 140,150 110,250 0,230")),
          *paired(50, "104,-60 142,80 160,190 138,290")],
    front=[mass(CAP), *paired(44, "60,-140 114,-50 116,90 92,230"), *paired(26, "70,-120 100,-10 84,110"),
           *paired(38, "20,-156 68,-104 82,-22", "10,-158 42,-100 50,-25", "2,-160 14,-96 16,-22", tip=24)],
    worn=group(flat(box(-24, -5, 48, 10, 4), "#e8c060"), at=(-98, -58), angle=-24))

# A pleated skirt and a long cable-knit cardigan
OUTFIT = Outfit(
    "#fbf4e4", "#6a4a40", sleeve=MOSS, sleeve_ease=28, sleeve_length=1.03,
    over=[cel(symmetric("0,620* 124,620* 176,800 226,1500* 0,1500*"), "#8a5a48",
              [line([(x, 620), (x * 1.9, 1500)], "#64403a", 4) for x in range(-100, 101, 40)], depth=24),
          both_sides(cel("56,168* 92,192 144,222* 146,310 156,400 144,600 176,830* 20,850* 16,470 50,320",
                         MOSS,
                         [line([(x, 200), (x, 800)], shaded(MOSS), 9, dash="16 7") for x in (84, 116)],
                         rect(0, 800, 200, 60, shaded(MOSS))),
                     flat("0,206* 36,150* 66,186 56,232 20,232", WHITE)),
          buttons(-32, range(500, 800, 80), "#c9a05a", 8)])
FACE = Face(PETITE, PALE, "#7a8a3c", 19, -3, lashes=True, brow=3.5, lips="#f0a4a0",
            glasses=spectacles(oval(50, 10, 37, 35), "#8a5a34", 3.4), eyes=ROUND_EYES, brow_shape=SOFT,
            nose=PETITE_NOSE, eye_gap=48, mouth_width=0.72, lips_shape="pout", lower_lip=1.4,
            chin="round", blush_at=(4, 34, 46, 0.45))
LOOK = Look(WOMAN, FACE, HAIR, OUTFIT)
MOOD = Mood(mouth="faint", brows=8, blush=0.6)


def pile(x, y, count):
    """Books stacked upwards from y."""
    return [flat(box(x - 100 + shift * 30, y - 40 * (i + 1), 170 + k * 40, 40, 6), pick(BINDINGS, k),
                 rect(x - 80 + shift * 30, y - 40 * i - 31, 220, 22, "#f2e4c4"))
            for i, (shift, _, k) in enumerate(scatter(count, (0, 0, 1, 1), x))]


def bookcase(x, y, angle):
    shelves = [[books(14, 386, top, BINDINGS), ledge(top, "#9a6a40", 18, right=400)]
               for top in range(170, 2000, 170)]
    return group(rect(0, 0, 400, 2000, "#38261e"), shelves, line(box(0, 0, 400, 2000), "#845834", 24),
                 at=(x, y),
                 angle=angle)


def page(*heading):
    return [cel("-100,-130* 0,-126 100,-132* 98,0 104,130* 0,126 -100,132* -103,0", PAPER, depth=5), heading,
            handwriting(-78, -36, 160, 7, 21)]


def setting():
    """The bookshop: leaning shelves, a green lamp and the cat."""
    ginger = "#e8a45c"
    return [
        backdrop("#6a5034", "#3a2c20"), group(bookcase(0, 0, 0), at=(330, 120), scale=0.85, opacity=0.6),
        glow(450, 520, 520, LAMPLIGHT, 0.7), bookcase(-110, -70, 3), bookcase(640, 650, -3),
        group(cat_body(ginger), group(cat_head(ginger, asleep=True), at=(-70, -6), angle=-12), at=(780, 586),
              scale=0.95),
        pendant(640, 210, "#3f7a5a"), motes(24, (200, 200, 900, 1200), LAMPLIGHT, 8),
    ]


def portrait():
    book = [flat(box(-90, -112, 190, 240, 8), "#f2e4c4"),
            cel(box(-98, -120, 190, 240, 8), "#a8443c", line(box(-70, -98, 142, 196, 4), GOLD, 3),
                leaf(0, 20, 1.5, 14, GOLD))]
    shiori = figure(LOOK, replace(MOOD, gaze=(3, -1)), turn=-0.3, tilt=-6,
                    left=Arm((-186, 540), (-104, 366), hands.REST, bend=22),
                    right=Arm((186, 560), (112, 396), hands.REST, bend=-24, flip=True),
                    held=group(book, at=(0, 246), angle=-5))
    return [setting(), staged(shiori, at=(420, 640), scale=1.1, tint="#fff6e8", rim=LAMPLIGHT,
                              rim_from=(1, -1)),
            pile(90, 1800, 8), pile(820, 1800, 6), vignette(DEEP)]


def gift():
    """You read page one, and she watches over her folded arms from across the attic desk."""
    dedication = [handwriting(-40, -96, 84, 1, colour="#c23c48"), blossom(0, -68, 9, "#e87a8a")]
    desk = [band(310, 1400, "#d8a468", "#b87c48"), streaks(30, (0, 330, 900, 1000), "#98643c", 400, 4)]
    shiori = figure(LOOK, Mood(mouth="smile", brows=9, cheer=0.3, gaze=(0, 1), blush=0.85), turn=-0.3,
                    tilt=11, slope=0, stoop=70, left=Arm((-200, 320), (100, 300), None),
                    right=Arm((200, 310), (-50, 250), hands.GRIP, bend=-24, flip=True),
                    lap=group(desk, at=(-450, 0)))
    flying = ((130, 330, -30, 0.6), (800, 150, 24, 0.8), (380, 110, 70, 0.45))
    attic = [tiling(EVERYWHERE, (900, 74), ("#e4b880", "#dcac72", "#e8c08c"), "#b88850"),
             window(120, 160, 480, 720, [backdrop("#7fc4f0", "#f4fcf4", until=800), cloud(280, 520, 1.1),
                                         sea(700, "#8fd0e8", "#5aa8d8")], "#fff4e0", (2, 3), arched=True),
             [cord(rafter, "#9a6438", 64) for rafter in ("-160,560 380,-60", "980,560 380,-60")],
             pile(90, 900, 5), glow(340, 500, 560, "#fffbe0", 0.6),
             [group(page(), at=(x, y), angle=angle, scale=size) for x, y, angle, size in flying]]
    first_page = group(page(dedication), at=(54, -104))
    return [
        distant(4, attic),
        staged(shiori, at=(600, 300), scale=1.2, tint="#fffaf0", rim="#fffbe0", backlight=0.6),
        group(page(), at=(760, 900), angle=70), group(page(), at=(640, 1280), angle=-24, scale=1.2),
        cord("560,820 750,710", "#3f7a5a", 13),
        players_arm(Arm((-40, 1300), (190, 840), hands.HOLD, bend=-14, near=1.45,
                        holds=group(first_page, angle=-2))),
        rays(200, 200, (140, 162), "#fffbe0", 0.3), motes(26, EVERYWHERE, "#fffbe0", 11),
    ]
