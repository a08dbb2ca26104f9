"""Rin Minase, the tram driver."""

from dataclasses import replace

from .. import hands
from ..camera import blurred, canted, distant, lit_by, staged
from ..face import LEVEL, NARROW, PALE, SHARP_NOSE, SLENDER, Face, Mood
from ..figure import WOMAN, Look, Outfit, buttons, figure, from_behind, shirt_collar
from ..hair import CAP, Hair, locks, mass, paired
from ..limbs import Arm
from ..pen import (WHITE, both_sides, box, cel, cord, fill, flat, glow, group, inked, lettering, line, oval,
                   rect, ribbon, star, stroke, symmetric)
from ..props import GOLD, handwriting
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, backdrop, band, cloud, counter, foliage, land, motes,
                       orb, sea, stars, streaks, tiling, town, twinkles, vignette, window)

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
    BLACK, shine="#7f8cc0", gloss="strands",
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
LOOK = Look(WOMAN, Face(SLENDER, PALE, "#3f8f86", 14, 4, lashes=True, brow=5, lips="#e59a98", eyes=NARROW,
                        brow_shape=LEVEL, nose=SHARP_NOSE, eye_gap=50, mouth_width=0.92, lips_shape="lower",
                        corners=-2.5, lower_lip=0.6, chin="point", blush_at=(16, 42, 34, 0.32)), HAIR, OUTFIT)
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
                 right=Arm((320, 270), (216, 50), hands.CUP, bend=-16))
    return [setting(), staged(rin, at=(440, 650), scale=1.04), vignette(DEEP, 0.45)]


def gift():
    """After the last run, cap off, she looks back from the driver's seat with a poem that she has signed."""
    night = [backdrop("#141c4a", "#3a3f80", "#9a6a9c", until=900), stars(70, (0, 200, 900, 700)),
             sea(800, "#5a4c8c", "#1c2050", glitter=LAMPLIGHT),
             town(34, (0, 900, 900, 1200), 0.9, "#262a58", 0.8, lit=True),
             motes(30, (0, 640, 900, 1150), LAMPLIGHT, 26)]
    cab = [tiling(EVERYWHERE, (75, 1800), ("#8a5232", "#7e4a2e"), "#5a3222"),
           band(0, 270, "#c9a474", "#f2d8a4"),
           [window(x, 330, 400, 830, night, "#b97c44", (1, 1)) for x in (-190, 250, 690)],
           counter(1170, TRAM, 90), [orb(x, 230, 40, "#fffbe6", "#ffc46a") for x in (230, 670)]]
    straps = [[cord([(x, -20), (x + 14, y)], "#b98a54", 26), cord(oval(x + 18, y + 62, 62), CREAM, 18)]
              for x, y in ((110, 130), (850, 60))]
    hair_down_her_back = [[cel(ribbon(tail, 30, 56, 44, 0), BLACK, stroke(tail, "#7f8cc0", 5, 0.6), depth=8)
                           for tail in ("66,110 84,220 70,350", "62,110 46,240 0,400")],
                          cel("104,20* 102,76 80,118* 48,114* 78,80", BLACK, depth=4),
                          group(flat(box(-21, -9, 42, 18, 7), TRAM), at=(63, 118), angle=10)]
    off_duty = from_behind(replace(LOOK, hair=replace(HAIR, worn=hair_down_her_back),
                                   outfit=replace(OUTFIT, gloves="")),
                           both_sides(line("92,204 136,224", GOLD, 9)))
    rin = figure(off_duty, Mood(mouth="smile", lids=0.15, brows=5, cheer=0.3, gaze=(6, 0), blush=0.65),
                 turn=-1.1, tilt=-5, slope=7, twist=0.4, stoop=16,
                 left=Arm((-200, 460), (-180, 236), hands.HOLD, bend=-6, flip=True, near=1.1,
                          holds=group(ticket(), at=(-22, -42), angle=-9, scale=0.82)))
    seat = [cord("M340,1400V1300q0,-50 50,-50H960", GOLD, 22),
            cel(box(270, 1310, 800, 600, 70), "#2c7a5a",
                [stroke([(x, 1330), (x - 8, 1600), (x, 1900)], "#1c5440", 12) for x in range(400, 900, 130)],
                depth=40)]
    return [distant(3, canted(6, cab)),
            staged(rin, at=(570, 560), scale=1.56, lean=3, tint="#ffeeda", rim=LAMPLIGHT, backlight=0.4),
            seat, blurred(6, straps), lit_by(250, 420, 760, "#ffc878", 0.5),
            twinkles(4, (130, 560, 330, 720), LAMPLIGHT), vignette("#2a1420")]
