"""Mei Kohinata, the aquarium keeper."""

from .. import hands
from ..camera import blurred, canted, lit_by, staged
from ..face import DOE, FAIR, HEART, HIGH_ARCH, SNUB_NOSE, Face, Mood
from ..figure import WOMAN, Look, Outfit, figure
from ..hair import CAP, Hair, lock, locks, mass, paired
from ..limbs import Arm, players_arm
from ..pen import (WHITE, along, both_sides, box, cel, cord, dot, fade, fill, flat, glow, group, inked,
                   inside, line, oval, rect, ribbon, star, stroke, symmetric)
from ..scenery import (HEIGHT, backdrop, band, cloud, gulls, ledge, motes, pick, rays, scatter, sea, streaks,
                       twinkle, vignette)

COLOUR, DEEP = "#3cc0d0", "#0c2c4a"
WALL_CENTRE = 420
AUBURN, TEAL, OCTOPUS = "#c85a34", "#1fa39c", "#f2826e"

BUN = [cel(oval(108, -146, 56), AUBURN, [stroke(coil, inked(AUBURN), 3, 0.7) for coil in
                                         ("70,-178 120,-180 150,-132", "84,-160 120,-152 134,-108")],
           stroke("80,-184 110,-192 138,-180", "#f7a878", 8)),
       cord("70,-150 100,-130 116,-100", "#ffe07a", 12)]
HAIR = Hair(
    AUBURN, gloss="arcs", back=[mass(symmetric("0,-160 100,-120 114,0 92,74 0,90"))], worn_behind=both_sides(BUN),
    front=[mass(CAP), *paired(22, "84,-100 108,-20 104,50 120,96"), lock("0,-164 10,-208 48,-216", 15),
           *paired(42, "6,-156 70,-110 98,-20", "2,-156 44,-106 62,-48"),
           *locks(38, "0,-156 16,-100 22,-50", "0,-156 -14,-100 -14,-44")])

# Waders over a T-shirt
OUTFIT = Outfit(
    "#fffaf0", TEAL, sleeve_length=0.27, cuff="#ffd65a",
    over=[line("-50,164 -38,200 0,216 38,200 50,164", "#ffd65a", 9),
          both_sides(cord("96,202 84,270 76,350", "#17656c", 22)),
          cel(symmetric("0,344* 104,340* 134,460 126,590 170,770 174,1000 140,1500* 30,1500* 18,1100 0,920*"),
              TEAL,
              flat(box(-56, 400, 112, 90, 14), "#3cbcb0"),
              fill("-30,444* 0,430 34,456* 34,432* 0,458", WHITE),
              rect(-140, 590, 280, 22, "#17656c"), depth=20),
          both_sides(flat(box(60, 326, 34, 36, 6), "#ffd65a"))])

FRECKLES = both_sides([dot(x, y, 2.1, "#c47a52")
                       for x, y in ((36, 38), (48, 44), (60, 37), (70, 45), (56, 52))])
LOOK = Look(WOMAN, Face(HEART, FAIR, "#3aa66a", 20, 1, lashes=True, brow=4, marks=FRECKLES, eyes=DOE,
                        brow_shape=HIGH_ARCH, nose=SNUB_NOSE, eye_gap=47, mouth_width=1.08,
                        blush_at=(0, 34, 54, 0.42)), HAIR, OUTFIT)
MOOD = Mood(mouth="grin", brows=2, blush=0.4)


def fish(x, y, size, colour):
    return group(fill("-30,0* -4,-13 22,-2* 36,-13* 36,13* 22,2* -4,13", colour), dot(-17, -2, 2.2, DEEP),
                 at=(x, y),
                 scale=size)


def octopus():
    arms = ("-40,40 -120,90 -170,40 -140,10", "-26,50 -80,150 -140,170 -150,130",
            "0,50 -20,170 10,240 44,220",
            "24,50 70,150 130,170 136,130", "40,40 120,80 164,30 140,4")
    return [[[fill(ribbon(arm, 46, 34, 20, 6), OCTOPUS), [dot(z.real, z.imag, 4, "#ffd8c4")
                                                          for z in along(arm, 4)[2:-2]]]
             for arm in arms],
            fill("0,-120 76,-76 66,20 44,66 -44,66 -66,20 -76,-76", fade("#fba48a", OCTOPUS)),
            both_sides(dot(32, 14, 15, WHITE), dot(30, 16, 8, DEEP)),
            stroke("-52,-60 -34,-94 0,-102", WHITE, 10, 0.5)]


def bucket():
    return [[group(fish(0, 0, 1.9, "#c8dcec"), at=(x, -74), angle=angle)
             for x, angle in ((-26, 70), (24, 112))],
            cel("-84,-60* 84,-60* 66,90* 0,98 -66,90*", "#ffcf4a", line("-80,-20 0,-12 80,-20", "#d9982c", 4),
                depth=18),
            flat(box(-92, -70, 184, 18, 9), "#ffe07a")]


def turtle():
    flippers = both_sides(cel("40,-40* 110,-56 150,10* 96,-10 50,0*", "#7fc48c"),
                          cel("30,56* 76,84 70,112* 24,84*", "#7fc48c"))
    plates = [line(star(0, y, 26, 3, 1), "#c9b060", 3) for y in (-40, 8, 56)]
    return [flippers, cel(oval(0, -104, 26, 36), "#7fc48c"), both_sides(dot(14, -116, 4, DEEP)),
            cel(oval(0, 6, 68, 86), "#6a7a3c", plates, both_sides(line("22,-28 70,-40", "#c9b060", 3),
                                                                  line("22,20 70,34", "#c9b060", 3)))]


def setting():
    """The big tank: shafts of light, weed, a shoal and the octopus."""
    weeds = [stroke([(x, 1560), (x - 30, 1380), (x + 26, 1200 + k * 90), (x - 10, 940 + k * 260)],
                    pick(("#1f9a8c", "#147078", "#3cb890"), k), 44)
             for x, _, k in scatter(18, (0, 0, 900, 1))]
    return [
        backdrop("#7fe4f0", "#22a0d8", "#1666b0", "#0e3c78"),
        rays(380, -260, range(156, 210, 11), WHITE, 0.4),
        streaks(18, (0, 0, 900, 130), WHITE), weeds,
        [fish(x, y - x * 0.2, 0.6 + k * 0.5, "#c4f0fa") for x, y, k in scatter(38, (0, 300, 620, 560))],
        [fish(x, y, 1.2 + k, pick(("#ffd65a", "#ff9a6a"), k))
         for x, y, k in scatter(12, (0, 560, 900, 1300))],
        group(octopus(), at=(690, 500), angle=16, scale=0.9),
        [line(oval(x, y, 4 + k * 12), WHITE, 2, 0.6) for x, y, k in scatter(36, (0, 100, 900, 1400))],
        band(1500, HEIGHT, "#16385c", DEEP), ledge(1490, "#5a86a8", 30),
    ]


def portrait():
    mei = figure(LOOK, MOOD, turn=0.35, tilt=-7,
                 left=Arm((-236, 500), (-130, 560), hands.REST, bend=-40),
                 right=Arm((216, 500), (290, 290), hands.PINCH, bend=-14, flip=True,
                           holds=group(fish(-56, 0, 2.2, "#dce8f4"), angle=-84)),
                 held=group(bucket(), at=(-70, 490), angle=-6, scale=1.05))
    return [setting(), staged(mei, at=(390, 668), scale=1.02, lean=3, rim="#b8f8ff", rim_from=(1, -1)),
            vignette(DEEP, 0.5)]


def gift():
    """Knee-deep, as the turtle swims off, she turns to you: sea glass in one hand, yours in the other."""
    glass = [glow(0, 0, 120, "#d8f4ff", 0.9),
             cel("-38,-4 -26,-26 10,-44 28,-34 36,14 22,32 -24,28", "#48a8ff",
                 stroke("-26,-6 -12,-22 12,-30", WHITE, 8, 0.9), depth=7), twinkle(24, -30, 22)]
    mei = figure(LOOK, Mood(mouth="laugh", brows=7, cheer=0.4, gaze=(2, 0), blush=0.7, tears=True),
                 turn=-0.4, tilt=-8, slope=-6, twist=-0.3, stoop=10,
                 left=Arm((-220, 400), (-290, 320), hands.GRIP, bend=-50, near=1.2),
                 right=Arm((220, 420), (252, 170), hands.PINCH, bend=2,
                           holds=group(glass, at=(-14, -10), scale=1.15)))
    ripples = [line(oval(420, 1380, r, r * 0.2), WHITE, 6, 1.1 - r / 380) for r in (130, 210, 300)]
    water = [backdrop("#2f8fe8", "#8fd4f8", "#f0fcff", until=560), cloud(220, 520, 1.3), cloud(800, 540, 0.9),
             gulls(5, (160, 200, 760, 340)), sea(560, "#1f8fd0", "#35c8d4", "#8fe8d4", "#d8f4d0", sun_at=760),
             [line(oval(250, 570, r, r * 0.36), WHITE, 3, 0.9 - r / 200) for r in (80, 116, 150)],
             group(turtle(), at=(250, 556), angle=-32, scale=0.42, opacity=0.92)]
    above_water = "0,0* 900,0* 900,1340* 540,1380 420,1400 300,1380 0,1340*"
    standing = staged(mei, at=(560, 470), scale=0.8, lean=9, rim="#fffbd0", rim_from=(1, -1), backlight=0.4)
    return [canted(7, water), streaks(40, (0, 1100, 900, 1780), "#f4fffc", 200, 10), ripples,
            blurred(14, inside(oval(410, 1380, 220, 150), group(standing, opacity=0.3))),
            inside(above_water, standing),
            players_arm(Arm((-190, 980), (100, 724), hands.GRIP, bend=56, near=1.1)),
            motes(24, (300, 1260, 800, 1440), WHITE, 12), lit_by(720, 420, 520, "#fff6c8", 0.5)]
