"""Rin Minase, the tram driver."""

from dataclasses import replace

from .. import hands
from ..face import OVAL, PALE, Face, Mood
from ..figure import WOMAN, Arm, Look, Outfit, buttons, figure, shirt_collar, staged
from ..hair import CAP, Hair, locks, mass, paired
from ..pen import (WHITE, both_sides, box, cel, cord, fill, flat, glow, group, inked, lettering, line, oval,
                   rect, ribbon, star, stroke, symmetric)
from ..props import GOLD, handwriting
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, backdrop, band, cloud, foliage, land, motes, orb, sea,
                       stars, streaks, tiling, town, twinkles, vignette, window)

COLOUR, DEEP = "#4fa88a", "#16302f"
WALL_CENTRE = 830
BLACK, NAVY, TRAM, CREAM = "#34324a", "#2f4072", "#2f8a66", "#f7ecd0"

CAP_BADGE = [flat(oval(0, -160, 16), GOLD), both_sides(stroke("16,-160 46,-166", GOLD, 9))]
PEAKED_CAP = [cel("-112,-104* -140,-164 -90,-200 0,-212 90,-200 140,-164 112,-104*", NAVY),
              flat("-116,-84* -116,-116* 0,-136 116,-116* 116,-84* 0,-104", TRAM),
              flat("-116,-84* 0,-108 116,-84* 70,-72 0,-68 -70,-72", "#201e30",
                   stroke("-80,-84 -40,-90 10,-90", WHITE, 6, 0.4)),
              line("-112,-90 0,-109 112,-90", GOLD, 4), CAP_BADGE]
# Tied low, and brought forward over one shoulder
PONYTAIL = group([cel(ribbon(tail, 26, 50, 40, 0), BLACK, stroke(tail, "#7f8cc0", 5, 0.6), depth=8)
                  for tail in ("88,126 128,220 138,330", "84,126 108,240 92,390")],
                 cel("102,46* 106,90 100,132* 74,132* 78,96*", BLACK), flat(box(68, 120, 36, 18, 7), TRAM),
                 flip=True)
HAIR = Hair(
    BLACK, shine="#7f8cc0",
    back=[mass(symmetric("0,-160 100,-120 114,0 84,96 0,120"))],
    front=[mass(CAP), *paired(24, "84,-100 101,-10 96,70 84,124"),
           *locks(46, "30,-140 80,-80 96,0", "30,-140 -50,-84 -96,-4", "40,-140 -6,-76 -56,-26",
                  "44,-140 26,-76 -10,-18")],
    worn=[PONYTAIL, PEAKED_CAP])

# Shirt and tie, lapels and brass buttons, a name plate
OUTFIT = Outfit(
    NAVY, "#26335c", cuff="#3d5290", gloves="#fbfbff",
    over=[flat("-50,168* 50,168* 0,370*", WHITE), flat("-11,208* 11,208* 18,320* 0,366* -18,320*", TRAM),
          shirt_collar(WHITE), both_sides(flat("52,166* 92,236* 70,250* 82,272* 0,392* 40,250", "#3d5290"),
                                          line("98,204 142,222", GOLD, 9),
                                          buttons(36, (440, 520, 600), GOLD, 9)),
          flat(box(-118, 332, 58, 17, 3), GOLD), line("0,392 0,780", inked(NAVY))])
LOOK = Look(WOMAN, Face(OVAL, PALE, "#3f8f86", 14, 4, lashes=True, brow=5, lips="#e59a98"), HAIR, OUTFIT)
MOOD = Mood(mouth="faint", lids=0.1, brows=-2, blush=0.2)


def tram():
    """Car No. 3, head on."""
    panes = [[flat(box(x, -230, 104, 170, 12), "#a8d8e4", line(f"{x},-110 {x + 104},-200", WHITE, 22, 0.4))]
             for x in (-168, -52, 64)]
    return [line("0,-330 -70,-420* 0,-520* 70,-420* 0,-330", "#39404e", 7),
            rect(-170, 170, 340, 70, "#2c3038", radius=12),
            cel(box(-196, -300, 392, 490, 44), CREAM, rect(-200, -36, 400, 240, TRAM),
                rect(-200, -20, 400, 8, GOLD)),
            cel("-206,-280* -150,-334 0,-346 150,-334 206,-280*", "#56706c"), panes,
            flat(box(-60, -296, 120, 50, 8), "#24343a"), lettering("3", 0, -256, 42, CREAM),
            flat(oval(0, 70, 40), GOLD), orb(0, 70, 27, "#fffbe0", LAMPLIGHT),
            flat(box(-206, 160, 412, 26, 12), "#49525e")]


def ticket():
    return [cel(box(-110, -66, 220, 132, 8), "#fdf0cc", rect(-110, -66, 220, 30, TRAM), depth=4),
            lettering("No. 3", -62, -43, 21, CREAM), handwriting(-88, -12, 160, 3, 20),
            line("46,50 54,38 56,52 66,44 70,52 92,46", "#c23c48", 2.6), flat(star(88, -12, 12), NAVY)]


def setting():
    """The slope above the harbour, with car No. 3 waiting."""
    rails = [fill("60,1080* 320,1080* 900,1700* 900,1792* 60,1792*", "#7c7680", 0.5),
             cord("90,1080 130,1792", "#e8ecf0", 12), cord("290,1080 900,1780", "#e8ecf0", 12)]
    return [
        backdrop("#4f9fe0", "#a8dcf4", "#eaf8f4", until=820), cloud(700, 400, 1.3), cloud(130, 250, 0.8),
        sea(720, "#58b4d4", "#2f7fb4"), land("0,560* 300,700 600,860 900,900*", "#7fb88c"),
        town(34, (-20, 860, 940, 1080), 1.15, "#cfe8f0", 0.25), foliage(880, 1010, 130, "#5aa860"),
        # The paved slope, its rails and its wires
        band(1080, HEIGHT, "#d8d0c4", "#a8a0a0"), streaks(90, (0, 1090, 900, 1792), "#8c8488", 70, 9, 0.4),
        rails,
        [line([(0, y), (450, y - 10), (900, y - 90)], "#39404e", 3) for y in (440, 490)],
        rect(820, 300, 18, 820, "#44605c"), glow(190, 1090, 260, "#20242c", 0.7, squash=0.2),
        group(tram(), at=(190, 890), scale=0.86),
    ]


def portrait():
    rin = figure(LOOK, MOOD, turn=-0.3, tilt=-2,
                 right=Arm((326, 250), (226, 34), hands.CUP, bend=-26))
    return [setting(), staged(rin, at=(470, 630), scale=1.08), vignette(DEEP, 0.45)]


def gift():
    """In the lamplit last tram, cap and gloves off, with a poem that she has signed."""
    night = [backdrop("#141c4a", "#3a3f80", "#7a5a94", until=1000), stars(70, (0, 380, 900, 760)),
             town(30, (0, 860, 900, 1040), 0.8, "#262a58", 0.8, lit=True),
             motes(20, (0, 740, 900, 1020), LAMPLIGHT)]
    straps = [[line([(x, 250), (x, 340)], "#b98a54", 12), line(oval(x, 370, 30), CREAM, 10)]
              for x in (60, 190, 710, 840)]
    off_duty = replace(LOOK, hair=replace(HAIR, worn=PONYTAIL), outfit=replace(OUTFIT, gloves=""))
    rin = figure(off_duty, Mood(mouth="smile", lids=0.2, brows=5, gaze=(-3, 0), blush=0.6), turn=0.55,
                 tilt=7,
                 right=Arm((210, 540), (196, 368), hands.PINCH, bend=-6),
                 held=group(ticket(), at=(128, 200), angle=-8, scale=0.92))
    return [
        tiling(EVERYWHERE, (75, 1800), ("#8a5232", "#7e4a2e"), "#5a3222"), band(0, 230, "#c9a474", "#f2d8a4"),
        [window(x, 420, 270, 600, night, "#b97c44", (1, 2)) for x in (5, 315, 625)],
        # The long plush seat, the hand rail and the lamps
        [cel(box(x, 1130, 310, 380, 40), "#2c7a5a", depth=22) for x in (-15, 295, 605)],
        cel(box(-40, 1470, 980, 170, 50), "#349068", depth=30), cord("0,250 900,250", GOLD, 12), straps,
        [orb(x, 120, 46, "#fffbe6", "#ffc46a") for x in (170, 730)],
        staged(rin, at=(380, 630), scale=1.38, lean=3, tint="#ffeeda", rim=LAMPLIGHT, rim_from=(1, -1)),
        twinkles(5, (660, 740, 790, 1040), LAMPLIGHT), vignette("#2a1420"),
    ]
