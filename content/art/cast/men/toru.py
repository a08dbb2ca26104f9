"""Toru Tsukioka, the planetarium narrator."""

from dataclasses import replace

from .. import hands
from ..camera import lit_by, staged
from ..face import BOYISH, FAIR, HOODED, LEVEL, STRAIGHT_NOSE, Face, Mood
from ..figure import MAN, Look, Outfit, buttons, figure, open_front
from ..hair import CAP, NAPE, Hair, lock, locks, mass, paired
from ..limbs import Arm, Leg
from ..pen import (WHITE, box, cel, cord, dot, fade, fill, flat, glow, group, inside, line, oval, points,
                   polar, rect, shaded, star, stroke)
from ..props import GOLD
from ..scenery import (HEIGHT, LAMPLIGHT, WIDTH, backdrop, band, grass, land, motes, orb, pick, rays, scatter,
                       sea, stars, twinkle, twinkles, vignette)

COLOUR, DEEP = "#7c84e8", "#141840"
WALL_CENTRE = 560
CARDIGAN, STARLIGHT = "#c4bce8", "#ffe9a0"

HAIR = Hair(
    "#48449c", shine="#a4a8f4",
    back=[NAPE, *paired(46, "90,-90 130,-30 158,-14", "84,-40 118,34 144,58", "66,20 92,84 116,116")],
    front=[mass(CAP),
           *locks(40, "0,-150 90,-146 148,-104", "0,-150 -84,-150 -140,-130", "-50,-140 -116,-84 -146,-44"),
           lock("0,-160 -16,-204 -58,-212", 20), lock("4,-160 30,-196 62,-190", 16),
           *paired(32, "80,-110 106,-20 90,60"),
           *locks(44, "0,-158 66,-100 78,0", "-10,-158 -70,-96 -80,4", "0,-158 38,-90 52,-18",
                  "-6,-158 -38,-90 -36,-14",
                  "-4,-158 -2,-80 14,12")])

PINS = [flat(star(x, y, size), GOLD) for x, y, size in ((112, 300, 22), (146, 350, 14), (104, 372, 11))]
OUTFIT = Outfit(
    "#2c3060", "#3c3c5c", sleeve=CARDIGAN, sleeve_ease=36, sleeve_length=1.04,
    neckline="0,160* 64,166* 50,216 0,236",
    over=[open_front(CARDIGAN, line("66,160 72,300 58,480 58,960", shaded(CARDIGAN), 26),
                     flat(box(90, 720, 80, 110, 12), CARDIGAN),
                     gap=46, hem=940), buttons(-60, range(500, 920, 100), "#6a60a8", 9), PINS])
LOOK = Look(MAN, Face(BOYISH, FAIR, "#c8a444", 14, -4, 1.05, brow=5, eyes=HOODED, brow_shape=LEVEL,
                      nose=STRAIGHT_NOSE, eye_gap=50, lower_lip=1.1, cheekbones=0.2), HAIR, OUTFIT)
MOOD = Mood(mouth="soft", lids=0.3, brows=6, blush=0.2)


def constellation(figure_of_stars):
    corners = [(x, y, True) for x, y, _ in points(figure_of_stars)]
    return [line(corners, "#a8c4ff", 2, 0.6), [twinkle(x, y, 13, "#a8c4ff") for x, y, _ in corners]]


def projector():
    globe = [cel(oval(0, 0, 104), "#5464a0", depth=22),
             [[flat(oval(x, y, 17), "#283060"), orb(x, y, 8, WHITE, "#8fd0ff")]
              for x, y in [(0, 0), *(polar(bearing, 66) for bearing in range(0, 360, 60))]]]
    body = [cel(box(-44, -180, 88, 360, 8), "#404c84"), group(globe, at=(0, -230)), group(globe, at=(0, 230))]
    return [cord("-110,560 0,0* 110,560", "#303868", 26), group(body, angle=24),
            flat(oval(0, 0, 50), "#6c7cb8")]


def star_lamp():
    """A tin pricked with the summer sky, and one star that is not in it."""
    return [glow(0, 0, 300, "#ffd070", 0.7),
            cel("-66,-80* 66,-80* 66,80* 0,94 -66,80*", "#5460a8", glow(0, 0, 120, "#ffc060", 0.6),
                [dot(x, y, 1.5 + k * 2.4, STARLIGHT) for x, y, k in scatter(56, (-64, -64, 64, 84))]),
            flat(oval(0, -80, 66, 15), "#c8cce8"), glow(20, 36, 60, "#ffb0c8", 1),
            fill(star(20, 36, 21), WHITE)]


def setting():
    """The dome: ribs, constellations, the projector and rows of seats."""
    ribs = [line(oval(450, 1240, width, 1300), "#8f9cf0", 2, 0.22) for width in (160, 400, 700)]
    seats = [[rect(x, y, size - 10, size * 1.4, fade(colour, DEEP), radius=size / 4)
              for x in range(-y % 60 - 60, WIDTH, size)]
             for y, size, colour in ((1260, 90, "#5a3c7c"), (1370, 130, "#7c407c"), (1550, 190, "#98487c"))]
    return [
        backdrop("#0e1244", "#283088", "#6a58b8", until=1240), ribs, stars(260, (0, 0, 900, 1200)),
        constellation("60,420 150,380 220,400 290,450 300,530 390,540 410,460 290,450"),
        constellation("540,200 610,290 680,230 750,310 840,240"),
        glow(450, 1240, 700, "#f8a0c0", 0.6, squash=0.3),
        band(1240, HEIGHT, "#241c50", DEEP), rays(830, 650, (-70, -40, -12), "#a8c4ff", 0.25, 900),
        group(projector(), at=(750, 840), scale=0.86), seats,
    ]


def portrait():
    toru = figure(LOOK, MOOD, turn=-0.25, tilt=11,
                  left=Arm((-190, 560), (-216, 350), hands.CUP, bend=-56, flip=True))
    return [setting(), staged(toru, at=(460, 650), scale=1.02, tint="#f2f0ff", rim="#a8c4ff",
                              rim_from=(1, -1)),
            twinkle(176, 870, 50, STARLIGHT), vignette(DEEP, 0.5)]


def gift():
    """Small under the Milky Way, in the grass of the cape, he lifts the tin that has one star too many."""
    milky_way = [[glow(x, 900 - x * 0.95 + drift, 170 + k * 150, pick(("#8f7cf0", "#f0a0dc", "#7cb8ff"), k),
                       0.5)
                  for x, drift, k in scatter(24, (-60, -70, 960, 70))],
                 group(stars(700, (-100, -130, 1400, 130)), at=(0, 900), angle=-43.5)]
    hem = inside(box(0, 640, 220, 300),
                 cel("42,560* 148,560* 144,640 164,780 190,880* 80,890* 44,780", CARDIGAN, depth=14))
    toru = figure(replace(LOOK, outfit=replace(OUTFIT, legs="#54548c", shoes="#d8d4f0")),
                  Mood(mouth="soft", lids=0.3, brows=6, cheer=0.4, gaze=(2, 0), blush=0.6), turn=-0.6,
                  tilt=10, twist=0.3, left=Arm((-260, 470), (-380, 290), hands.CUP, bend=-46, flip=True),
                  right=Arm((220, 560), (250, 830), hands.CUP, bend=-56, flip=True),
                  legs=[Leg(-60, (-330, 580), (-480, 900), -1), Leg(60, (-250, 940), (-600, 980), -1, -50)],
                  lap=hem,
                  held=group(star_lamp(), at=(-450, 116), scale=1.25))
    blades = ("#283c6c", "#1c2c58", "#3c5484")
    return [
        backdrop("#080a30", "#182068", "#4c58a8", until=1000), milky_way, stars(260, (0, 0, 900, 1000)),
        stroke("130,170 370,290", WHITE, 5), twinkle(356, 283, 16),
        sea(1000, "#34448c", "#0c1240", glitter="#a8c4ff"), land("0,970* 140,980 300,1004*", "#1c2458", 1006),
        motes(16, (0, 980, 220, 1004), LAMPLIGHT, 6), land("0,1230* 400,1150 900,1090*", "#182250"),
        grass(120, (0, 1180, 900, 1260), blades, 70),
        staged(toru, at=(590, 640), scale=0.68, lean=5, tint="#f8ecf0", rim="#ffe0a8", backlight=0.6),
        grass(200, (0, 1330, 900, 1850), blades, 130), lit_by(330, 700, 420, "#ffd080", 0.6),
        twinkles(22, (80, 380, 480, 960), STARLIGHT, 13), motes(20, (0, 1100, 900, 1792), STARLIGHT),
        vignette(DEEP, 0.5),
    ]
