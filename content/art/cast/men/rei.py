"""Rei Fuyuki, the vet."""

from dataclasses import replace

from .. import hands
from ..camera import distant, lit_by, staged
from ..face import LEVEL, LONG_NOSE, NARROW, PALE, SLENDER, Face, Mood, spectacles
from ..figure import MAN, Look, Outfit, figure
from ..hair import CAP, NAPE, Hair, lock, locks, mass, paired
from ..limbs import Arm
from ..pen import (WHITE, box, cel, cord, dot, fade, fill, flat, glow, group, inked, line, oval, polar, rect,
                   shaded, stroke)
from ..props import GOLD, cat_body, cat_head
from ..scenery import (EVERYWHERE, HEIGHT, LAMPLIGHT, WIDTH, backdrop, bottles, counter, foliage, ledge,
                       motes, orb, pendant, rays, stars, tiling, vignette, window)

COLOUR, DEEP = "#6ccab8", "#162c38"
WALL_CENTRE = 520
SCRUBS, CAT = "#8fdcc4", "#9a9cac"

HAIR = Hair(
    "#28345c", shine="#7494d4", back=[NAPE],
    front=[mass(CAP), *paired(24, "88,-96 102,-30 95,30"),
           *locks(44, "-46,-152 -92,-104 -106,-24"),
           *locks(52, "-44,-156 60,-136 120,-44", "-44,-154 44,-110 98,-14"),
           *locks(38, "-44,-152 14,-100 54,-34"), lock("-44,-150 -24,-90 4,-40", 18)])

STETHOSCOPE = [cord("-58,168 -84,280 -66,420", "#3a4054", 9), cord("58,168 86,280 74,380", "#3a4054", 9),
               flat(oval(74, 396, 21), "#dce2ec"), cord("-90,480 -66,420* -40,478", "#dce2ec", 5)]
OUTFIT = Outfit(SCRUBS, "#74c4b0", sleeve_length=0.3, neckline="0,160* 56,160* 0,276*",
                over=[line("-60,168 0,284* 60,168", "#5cb49c", 13), flat(box(50, 450, 92, 96, 8), SCRUBS),
                      STETHOSCOPE])
FACE = Face(SLENDER, PALE, "#5a84b4", 12.5, 4, nose=LONG_NOSE, brow=5.5,
            glasses=spectacles(box(15, -15, 71, 43, 8), "#2c3450", 3.6), eyes=NARROW, brow_shape=LEVEL,
            mouth_width=0.84, lower_lip=0.6, cheekbones=0.3, age=0.2)
LOOK = Look(MAN, FACE, HAIR, OUTFIT)
MOOD = Mood(mouth="wry", lids=0.15, brows=1, quirk=7, blush=0.15)


def paw_print(x, y, colour):
    return [fill(oval(x, y + 12, 24, 19), colour), [dot(*polar(bearing, 34, x, y + 8), 10, colour)
                                                    for bearing in (-60, -20, 20, 60)]]


def key_on_bell():
    return [glow(0, 90, 150, "#fff6d0"), line(oval(0, 10, 15, 38), "#dc4c4c", 7),
            group(flat("-8,30* 8,30* 8,72* 24,72* 24,84* 8,84* 8,94* 26,94* 26,108* -8,108*", "#dfe6f0"),
                  cord(oval(0, 16, 19), "#dfe6f0", 10), at=(6, 46), angle=-16),
            cel(oval(-30, 68, 27), GOLD, line("-58,64 -2,64", inked(GOLD)),
                line("-30,80 -30,96", inked(GOLD), 5), depth=6)]


def setting():
    """The surgery: a medicine cabinet, a poster and the garden window."""
    garden = [backdrop("#a8dcf8", "#f4fcf4", until=900), foliage(660, 860, 200, "#8fcc7c"),
              foliage(880, 700, 170, "#74bc78"),
              [rect(560, y, 400, 16, WHITE, 0.9) for y in range(290, 520, 26)]]
    return [
        backdrop("#f0f8f4", "#d4ece4"), window(570, 290, 340, 660, garden, WHITE, (2, 1)),
        flat(box(20, 330, 290, 620, 10), "#dcecf0"),
        [[bottles(40, 300, y, ("#c88c54", "#8fc4e4", "#f4b4b4", WHITE)), ledge(y, WHITE, 12, 22, 308)]
         for y in (480, 630, 780, 930)],
        flat(box(366, 300, 150, 190, 6), "#fff6dc"), paw_print(441, 392, "#f09a80"),
        tiling((0, 1080, WIDTH, HEIGHT), (90, 90), ("#a8dcd0", "#b8e4d8"), "#eef8f4"), ledge(1064, WHITE),
        pendant(450, 160, "#6ccab8", "#fffbe0"), rays(900, 380, (222, 240), WHITE, 0.5),
    ]


def portrait():
    cat = [cord("250,200 300,260 276,360 300,410", CAT, 24),
           [line([(x - 12, y), (x + 12, y + 4)], shaded(CAT, 0.8), 6) for x, y in ((292, 276), (282, 320), (286, 366))],
           cel("110,230* 130,120 200,92 252,150 246,230 200,270*", CAT)]
    foreleg = "138,160* 180,160* 182,230 194,258 190,276 172,284 146,284 128,274 126,256 140,232"
    paws = [cel(foreleg, CAT, [stroke([(134, y), (160, y + 4), (184, y - 2)], shaded(CAT, 0.8), 7)
                               for y in (186, 210)],
                fill("120,250* 200,246* 200,300* 120,300*", WHITE),
                [line([(x, 262), (x + 1, 282)], "#8a8c9c", 2.4) for x in (150, 168)], depth=5),
            group(cat_head(CAT, asleep=False), at=(178, 112), angle=8, scale=1.15)]
    chart = group(cel(box(-90, -120, 180, 240, 10), "#b88450"), flat(box(-32, -130, 64, 28, 6), "#dce2ec"),
                  at=(-90, 520), angle=-12)
    rei = figure(LOOK, replace(MOOD, gaze=(7, 2)), turn=0.3, tilt=-8,
                 left=Arm((-240, 600), (-110, 600), hands.REST, bend=-24),
                 right=Arm((236, 570), (220, 820), hands.CUP, flip=True), behind=cat, held=chart, front=paws)
    return [setting(), staged(rei, at=(410, 640), scale=1.04, rim_from=(1, -1)), counter(1560, "#c8d8e0"),
            vignette(DEEP, 0.35)]


def gift():
    """Pinned to the sofa by the sleeping cat, glasses askew, he dangles a spare key on its bell."""
    sweater = Outfit("#e8dcc8", "#4a5470", sleeve_ease=20, neckline="0,160* 60,164* 46,204 0,220",
                     pattern=[line([(x, 230), (x, 820)], "#ccbca4", 7, dash="18 8")
                              for x in range(-150, 151, 50)],
                     over=line("-62,168 -46,208 0,226 46,208 62,168", "#ccbca4", 14))
    lean = 38
    cat = group(cat_body(CAT), group(cat_head(CAT, asleep=True), at=(-70, -10), angle=-14), at=(20, 350),
                scale=1.45, angle=-lean - 16, flip=True)
    cushion = cel(box(-220, -190, 440, 400, 90), "#f0b454", paw_print(-150, -110, "#fff0cc"), depth=24)
    rug = cel("-330,640* -100,560 140,600 270,590 380,760 560,1200 700,1900* -380,1900*", "#b85c58",
              [[line([(at, 500), (at, 1900)], "#f4d8b8", 16, 0.4),
                line([(-400, at + 940), (100, at + 900), (700, at + 960)], "#f4d8b8", 16, 0.4)]
               for at in range(-300, 800, 90)], depth=24)
    rei = figure(replace(LOOK, outfit=sweater,
                         face=replace(FACE, glasses=group(FACE.glasses, at=(0, 4), angle=3))),
                 Mood(mouth="smile", lids=0.2, brows=5, cheer=0.5, gaze=(3, 0), blush=0.55), turn=-0.4,
                 tilt=-14, slope=0, behind=cushion, lap=[rug, cat],
                 left=Arm((-310, 450), (-410, 230), hands.PINCH, bend=50, flip=True, near=1.05,
                          holds=group(key_on_bell(), at=(0, 8), angle=-lean, scale=0.95)),
                 right=Arm((226, 540), (70, 470), hands.REST, bend=6, flip=True))
    night = [backdrop("#141c50", "#4a4c90", until=500), stars(40, (0, 0, 500, 400)),
             orb(190, 170, 34, "#fff6dc", "#8f9cf0")]
    lamp = [rect(812, 200, 12, 600, "#6a4a38"), glow(818, 160, 620, "#ffc878", 0.9),
            fill("750,50* 886,50* 930,220* 706,220*", fade("#ffe4a8", "#fffbe6"))]
    room = [tiling(EVERYWHERE, (60, 1800), ("#8a6460", "#84605c"), "#7a5858"),
            window(40, -40, 420, 400, night, "#c8a888"), lamp]
    sofa = [[cel(box(x, 400, 480, 760, 80), "#3c7480", depth=30) for x in (-40, 440)],
            cel(box(-60, 1080, 1020, 800, 70), "#468490"),
            cel(box(740, 620, 300, 1300, 120), "#52949c", depth=30)]
    return [distant(4, room), sofa,
            staged(rei, at=(640, 520), scale=1.04, lean=lean, tint="#fff0e0", rim=LAMPLIGHT, rim_from=(1, -1),
                   backlight=0.4),
            lit_by(760, 300, 760, "#ffc878", 0.5), motes(12, (500, 60, 900, 320), LAMPLIGHT),
            vignette(DEEP, 0.6)]
