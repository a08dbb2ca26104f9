"""Mio Amagi, the weather observer."""

from dataclasses import replace

from .. import hands
from ..camera import distant, lit_by, staged
from ..face import DROOPY, EGG, PALE, SHADOW_NOSE, SOFT, Face, Mood
from ..figure import WOMAN, Look, Outfit, buttons, figure
from ..hair import CAP, Hair, lock, locks, mass
from ..limbs import Arm, players_arm
from ..pen import (WHITE, both_sides, box, cel, cord, dot, fade, fill, flat, glow, group, inked, inside,
                   lettering, line, oval, path, polar, radial, rect, star, stroke, symmetric)
from ..scenery import backdrop, blossom, cloud, grass, gulls, land, scatter, sea, twinkles, vignette

COLOUR, DEEP = "#8fb8ec", "#1e2c4a"
WALL_CENTRE = 900
RAINCOAT = "#ffd23c"
MEADOW = ("#5aa868", "#7fc470", "#3f8c60", "#a4d47a")

HAIR = Hair(
    "#e6dcea", shine=WHITE, gloss="haze",
    back=[mass("0,-170 104,-130 150,0 190,150 130,280 -100,270 -140,130 -130,0 -100,-130"),
          *locks(62, "90,-90 160,10 236,40 290,110", "100,-20 164,110 236,160 256,250",
                 "90,60 150,190 200,240 196,330",
                 "-100,-60 -146,50 -132,150 -160,240"), lock("80,-130 170,-80 230,-76 274,-40", 20)],
    front=[mass(CAP),
           *locks(42, "60,-140 116,-50 116,40 150,110 144,190", "-60,-140 -114,-40 -98,50 -112,130 -80,230"),
           *locks(48, "-10,-156 66,-104 112,-16", "-24,-156 -76,-96 -86,0", "-16,-156 26,-92 76,-24",
                  "-24,-156 -40,-90 -30,-26", "-20,-156 -4,-84 26,-12"),
           lock("-16,-164 10,-200 60,-196", 12)])

# A belted raincoat with its hood down
OUTFIT = Outfit(
    RAINCOAT, "#4a5a80", sleeve_ease=26,
    over=[cel(symmetric("0,590* 122,590* 160,720 196,900 220,1120* 0,1140"), RAINCOAT,
              both_sides(flat(box(66, 720, 96, 34, 8), RAINCOAT),
                         stroke("90,820 104,980 110,1120", "#d9a02c", 12)),
              depth=22), line("14,230 14,1136", inked(RAINCOAT)),
          cel(box(-124, 570, 248, 36, 8), "#f2b82c"),
          flat("-44,160* 0,176 44,160* 30,226* -30,226*", "#7fa4d8"),
          both_sides(cel("44,144* 108,168 120,214 0,256* 36,200", RAINCOAT, depth=6),
                     cord("36,244 42,300 36,350", WHITE, 4)),
          buttons(-8, range(320, 1100, 120), "#4a5a80", 9)])
LOOK = Look(WOMAN, Face(EGG, PALE, "#5a9cd8", 18, -4, lashes=True, brow=3.5, lips="#f0a8ac", eyes=DROOPY,
                        brow_shape=SOFT, nose=SHADOW_NOSE, eye_gap=51, mouth_width=0.9,
                        lips_shape="pout", corners=2.5, dimples=True, lower_lip=1.2,
                        blush_at=(4, 40, 56, 0.55)), HAIR, OUTFIT)
MOOD = Mood(mouth="faint", lids=0.42, brows=4, blush=0.35)


def station(x, y):
    return group(rect(-90, -90, 180, 100, "#f4f6fa"), rect(-40, -210, 80, 130, WHITE),
                 rect(18, -210, 22, 120, "#cfd8ea"),
                 dot(0, -236, 48, "#eef2fa"), rect(-52, -210, 104, 12, "#d8604c"),
                 rect(-98, -96, 196, 12, "#d8604c"),
                 [rect(at, -62, 24, 30, "#5b7896") for at in (-68, -12, 44)],
                 rect(-10, -170, 20, 34, "#5b7896"),
                 line("76,-96 76,-250", "#55607a", 4), fill("78,-250* 136,-238* 78,-226*", "#f2804c"),
                 at=(x, y))


def storm_glass():
    drop = symmetric("0,-112* 16,-60 58,4 56,56 0,84")
    ferns = [[line([(0, 80), polar(bearing, 84, 0, 80)], WHITE, 2.5),
              [fill(star(*polar(bearing, reach, 0, 80), 9, 6, 0.3), WHITE) for reach in (44, 64, 84)]]
             for bearing in (-32, -10, 12, 34)]
    return [glow(0, 10, 140, WHITE, 0.6),
            flat(drop, "#a8dcf8", rect(-70, -20, 140, 110, "#74bcec"), ferns,
                 stroke("-12,-60 -42,4 -42,44", WHITE, 9, 0.8)),
            cel(box(-62, 70, 124, 40, 8), "#9a6440", depth=4), lettering("100%", 0, 101, 29, "#ffeeb8")]


def umbrella():
    """From beneath, with its hub at the origin: clear panels, beaded with rain."""
    tips = [(x, y * 0.62 + 90) for x, y in (polar(bearing, 740) for bearing in range(20, 380, 45))]
    canopy = [point for (x, y), (next_x, next_y) in zip(tips, tips[1:] + tips)
              for point in ((x, y, True), ((x + next_x) * 0.47, (y + next_y) * 0.47 + 6))]
    drops = [[dot(x, y, 3 + k * 6, WHITE, 0.4), dot(x - 1, y - 2, 1 + k * 2, WHITE)]
             for x, y, k in scatter(130, (-740, -300, 240, 540))]
    return [fill(canopy, radial((WHITE, 0.45), ("#d0e8ff", 0.15), ("#d0e8ff", 0.4))), inside(canopy, drops),
            [line([(0, 0), (x * 0.56, y * 0.56 - 40), (x, y)], WHITE, 5, 0.9) for x, y in tips],
            line(path(canopy), WHITE, 8), flat(oval(0, 0, 20, 14), "#dfe6f0")]


def setting():
    """The cape under big clouds, with the weather station."""
    return [
        backdrop("#3a72cc", "#7fb4ec", "#dceefa", until=1000), cloud(660, 620, 2.6), cloud(120, 900, 1.8),
        cloud(760, 940, 1.5),
        cloud(60, 260, 1.1), sea(980, "#5a9cd0", "#2c64a4"), land("380,1200* 600,1070 900,1020*", "#6aac78"),
        group(station(0, 0), at=(780, 1076), scale=0.9),
        land("0,1240* 420,1190 900,1290*", fade("#8cc874", "#3f8460")),
        grass(240, (0, 1270, 900, 1850), MEADOW), gulls(4, (40, 720, 420, 1000), "#5a74a0"),
        [blossom(x, y, 8 + k * 7, WHITE) for x, y, k in scatter(30, (0, 1300, 900, 1780))],
    ]


def portrait():
    balloon = [line("-150,400 -166,330 -170,270 -226,60 -250,-110", "#55607a", 3),
               flat(box(-234, 20, 26, 36, 4), WHITE),
               cel("-250,-104* -366,-196 -366,-340 -250,-406 -134,-340 -134,-196", "#fff0e4",
                   stroke("-326,-270 -310,-332 -262,-360", WHITE, 16), depth=20),
               flat(box(-260, -112, 20, 20, 4), "#d8604c")]
    mio = figure(LOOK, replace(MOOD, gaze=(-2, -1)), turn=-0.3, tilt=-7,
                 left=Arm((-210, 530), (-222, 340), hands.GRIP, bend=40), held=balloon)
    return [setting(), staged(mio, at=(450, 645), scale=1.02, lean=2), vignette(DEEP, 0.35)]


def gift():
    """Close under the one umbrella, which you hold: two rainbows, and a storm glass that is certain."""
    spectrum = ("#ff7a8a", "#ffb46a", "#fff08a", "#8fe89c", "#7fc4ff", "#b49cf8")
    rainbows = [[line(oval(700, 1000, 760 - i * 19), colour, 20, 0.85),
                 line(oval(700, 1000, 880 + i * 14), colour, 15, 0.5)]
                for i, colour in enumerate(spectrum)]
    view = [backdrop("#4a64b0", "#8fb0e4", "#ffe6c8", until=1100), rainbows,
            cloud(60, 1080, 1.6, "#fff4e4", "#d8c4dc"), sea(1100, "#a8c8e0", "#4a84b8", sun_at=100),
            land("0,1380* 500,1420 900,1360*", fade("#9cd07c", "#3f8460")),
            grass(90, (0, 1440, 900, 1850), MEADOW)]
    mio = figure(LOOK, Mood(mouth="soft", lids=0.08, brows=6, cheer=0.3, gaze=(3, -1), blush=0.75),
                 turn=-0.45, tilt=-11, twist=0.3,
                 left=Arm((-150, 430), (-136, 190), hands.CUP, bend=-60, flip=True),
                 front=group(storm_glass(), at=(-196, 48), scale=0.7))
    return [distant(3, view), group(umbrella(), at=(700, 130), angle=-6),
            staged(mio, at=(580, 530), scale=1.6, lean=-3, tint="#fff8f0", rim="#fff0c8", backlight=0.5),
            cord("700,130 812,1100", "#dfe6f0", 13),
            cord("810,1080 846,1400 800,1470 744,1410", "#4a5a80", 28),
            players_arm(Arm((1240, 1600), (940, 1260), hands.GRIP, bend=-30, near=1.8)),
            lit_by(200, 800, 620, "#fff0c8", 0.4), twinkles(7, (100, 560, 330, 1000)), vignette(DEEP, 0.3)]
