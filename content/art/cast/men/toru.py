"""Toru Tsukioka, the planetarium narrator."""

from .. import hands
from ..face import FAIR, SLENDER, Face, Mood
from ..figure import MAN, Arm, Look, Outfit, buttons, figure, open_front, staged
from ..hair import CAP, NAPE, Hair, lock, locks, mass, paired
from ..pen import (WHITE, box, cel, cord, dot, fade, fill, flat, glow, group, line, oval, points, polar, rect,
                   shaded, star, stroke)
from ..props import GOLD
from ..scenery import (HEIGHT, WIDTH, backdrop, band, grass, land, motes, orb, pick, rays, scatter, sea,
                       stars, twinkle, twinkles, vignette)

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
LOOK = Look(MAN, Face(SLENDER, FAIR, "#c8a444", 15, -2, brow=5), HAIR, OUTFIT)
MOOD = Mood(mouth="smile", lids=0.45, brows=4, blush=0.2)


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
    return [glow(0, 0, 260, "#ffd070", 0.55),
            cel(oval(0, 0, 84), "#38408c", glow(0, 0, 110, "#ffc060", 0.5),
                [dot(x, y, 1.5 + k * 2.4, STARLIGHT) for x, y, k in scatter(60, (-84, -84, 84, 84))]),
            cel(box(-54, 72, 108, 24, 8), GOLD, depth=4), glow(24, -22, 60, "#ffb0c8", 1),
            fill(star(24, -22, 21), WHITE)]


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
    toru = figure(LOOK, MOOD, turn=-0.25, tilt=8,
                  left=Arm((-250, 550), (-230, 310), hands.POINT, bend=-6, flip=True))
    return [setting(), staged(toru, at=(420, 620), scale=1.06, tint="#f2f0ff", rim="#a8c4ff",
                              rim_from=(1, -1)),
            twinkle(170, 710, 34, STARLIGHT), vignette(DEEP, 0.5)]


def gift():
    """On the cape under the Milky Way, with the star lamp lit."""
    milky_way = [[glow(x, 900 - x * 0.95 + drift, 170 + k * 150, pick(("#8f7cf0", "#f0a0dc", "#7cb8ff"), k),
                       0.4)
                  for x, drift, k in scatter(24, (-60, -70, 960, 70))],
                 group(stars(700, (-100, -130, 1400, 130)), at=(0, 900), angle=-43.5)]
    toru = figure(LOOK, Mood(mouth="talk", lids=0.2, brows=6, gaze=(2, -1), blush=0.55), turn=-0.5, tilt=-9,
                  left=Arm((-250, 590), (-208, 436), hands.CUP, bend=-16, flip=True),
                  right=Arm((200, 600), (16, 436), hands.CUP, bend=22),
                  held=group(star_lamp(), at=(-104, 262), scale=1.08))
    return [
        backdrop("#080a30", "#182068", "#3c4c9c", until=1250), milky_way, stars(260, (0, 0, 900, 1240)),
        stroke("90,170 330,290", WHITE, 5), twinkle(316, 283, 16),
        sea(1250, "#34448c", "#0c1240", glitter="#a8c4ff"),
        land("0,1460* 400,1400 900,1330*", "#141c44"),
        grass(130, (0, 1450, 900, 1850), ("#283c6c", "#1c2c58", "#3c5484"), 120),
        staged(toru, at=(540, 660), scale=1.08, lean=-4, tint="#f0e8f8", rim="#c8b8ff"),
        twinkles(16, (60, 700, 400, 1300), STARLIGHT, 16), motes(20, (0, 1000, 900, 1792), STARLIGHT),
        vignette(DEEP, 0.5),
    ]
