"""Haruto Yuasa, the bathhouse keeper."""

from dataclasses import replace

from .. import hands
from ..camera import canted, staged
from ..face import ANGLED, ANGULAR, SHARP, WARM, Face, Mood
from ..figure import MAN, Look, Outfit, figure, on_hip, open_front
from ..hair import CLOSE_CAP, NAPE, Hair, locks, mass, paired
from ..limbs import Arm, Leg, players_arm
from ..pen import (WHITE, box, cel, cord, dot, fade, flat, glow, group, inside, lettering, line, oval, path,
                   rect, ribbon, stroke, symmetric)
from ..scenery import (HEIGHT, LAMPLIGHT, WIDTH, backdrop, lanterns, ledge, sea, stars, steam,
                       tiling, town, twinkles, vignette)

COLOUR, DEEP = "#5c90e0", "#1a2244"
WALL_CENTRE = 500
FESTIVAL_BLUE, CURTAIN, WOOD = "#2c6cd0", "#2c4884", "#e0b478"

HAIR = Hair(
    "#946038",
    back=[NAPE, *paired(46, "90,-90 128,-20 118,30 146,66", "60,0 88,56 84,84 104,108")],
    front=[mass(CLOSE_CAP), *locks(46, "50,-100 104,-130 142,-106", "-50,-100 -104,-134 -140,-116",
                                   "30,-96 66,-160 116,-172",
                                   "-30,-96 -56,-164 -104,-180", "0,-94 4,-164 44,-200"),
           *paired(26, "90,-90 108,-30 96,14 108,56")],
    worn=[cord("-106,-62 -66,-104 0,-118 66,-104 106,-62", "#e8504c", 13),
          [cel(ribbon(strand, 12, 17, 0), "#946038", depth=3)
           for strand in ("20,-104 44,-76 34,-46 46,-22", "8,-104 -12,-78 -6,-50")]])

WAVES = [line(oval(x + y // 30 % 2 * 30, y, radius), WHITE, 3) for y in (780, 810, 840)
         for x in range(40, 220, 60) for radius in (14, 26)]
TOWEL = cel("-56,150* -120,186 -144,440* -70,450* -62,260", WHITE, line("-150,396 -60,406", "#e8504c", 9))
OUTFIT = Outfit(
    "#f8f4ec", "#2c3050", sleeve=FESTIVAL_BLUE, sleeve_length=0.66, sleeve_ease=44, cuff=WHITE,
    neckline="0,160* 56,160* 44,230 0,262",
    over=[open_front(FESTIVAL_BLUE, WAVES, line("70,160 78,300 66,480 66,860", "#1c2850", 34), gap=50),
          cel(box(-166, 650, 332, 44, 8), "#f0c04c"), TOWEL])
LOOK = Look(MAN, Face(ANGULAR, WARM, "#c88830", 11, 10, 1.08, brow=6, eyes=SHARP, brow_shape=ANGLED,
                      mouth_width=1.1, cheekbones=0.3), HAIR, OUTFIT)
MOOD = Mood(mouth="sly", lids=0.1, brows=0, quirk=8, cheer=0.7, blush=0.25)


def milk():
    return [cel(symmetric("0,-96* 24,-96* 26,-60 42,-26 42,84* 0,88"), "#fffcf4"),
            flat(box(-29, -108, 58, 20, 6), "#8f6cd0"),
            line(oval(0, -8, 18), FESTIVAL_BLUE, 4)]


def hot_spring(colour, width=7):
    """The bathhouse's mark: a bath, and three wisps rising from it."""
    wisps = [stroke([(x, -8), (x + 10, -26), (x - 6, -46), (x + 6, -66)], colour, width + 2) for x in (-26, 0, 26)]
    return [line("-46,-6 -40,14 0,24 40,14 46,-6", colour, width), wisps]


def locker_key():
    """Locker No. 1's key: a wooden tag burnt with the bathhouse's mark, a brass blade, a band for the wrist."""
    blade = cel("-12,80* 12,80* 12,170* 4,170* 4,160* -4,160* -4,176* -12,176*", "#e8b84e", depth=3)
    return [glow(0, 0, 220, LAMPLIGHT), cord(oval(0, -136, 34, 40), "#e8504c", 9), blade,
            flat(box(-20, 74, 40, 22, 6), "#b8862c"),
            cel("-60,-96* -40,-112 40,-112 60,-96* 60,90* -60,90*", WOOD,
                [stroke([(x, -106), (x + 5, 0), (x, 84)], "#c89858", 3) for x in (-44, -16, 40)], depth=8),
            dot(0, -94, 8, "#6a4430"), group(hot_spring("#6a3c28", 6), at=(0, -30), scale=0.8),
            lettering("1", 0, 76, 72, "#30243c")]


def setting():
    """The bathhouse door: eaves, curtain and shoe lockers."""
    steaming_bath = [line("-70,20 -100,56 0,92 100,56 70,20", WHITE, 15), steam(0, 56, 170, 30, 1)]
    curtain = [[rect(x, 210, 219, 420, fade(CURTAIN, "#3c64ac")) for x in range(3, WIDTH, 225)],
               [group(steaming_bath, at=(x, 420), scale=0.86) for x in (114, 788)]]
    lockers = [[flat(box(x, y, 104, 124, 4), "#c8945c"), flat(box(x + 56, y + 34, 30, 50, 3), WOOD)]
               for x in (0, 108, 688, 796) for y in range(700, 1400, 128)]
    return [
        backdrop("#8a5c3c", "#6a4430"), rect(220, 200, 460, 1300, fade("#ffd898", "#fff0cc")), lockers,
        steam(450, 1400, 800, 110, 0.5), curtain, cord("0,210 900,210", WOOD, 18),
        tiling((0, 0, WIDTH, 160), (60, 54), ("#505c78", "#465068"), "#2c3044", 0.5),
        ledge(150, "#8a5c3c", 30),
        tiling((0, 1470, WIDTH, HEIGHT), (64, 64), ("#a8d4e0", "#f0f4f0", "#7cb4d0"), "#d8dcd8"),
        ledge(1450, WOOD, 30),
    ]


def portrait():
    haruto = figure(LOOK, MOOD, turn=0.35, tilt=-6, left=on_hip(MAN, -1),
                    right=Arm((270, 560), (226, 370), hands.GRIP, bend=-40, flip=True,
                              holds=group(milk(), at=(-8, -34), angle=12)))
    return [setting(), staged(haruto, at=(410, 678), scale=1, lean=2, rim=LAMPLIGHT), vignette(DEEP, 0.45)]


def gift():
    """On the ridge of the roof, under the smoking chimney, he swings locker key No. 1 over to you."""
    coat_tails = group(cel("48,704* 156,710* 186,860* 84,890*", FESTIVAL_BLUE, WAVES,
                           line("60,680 96,890", "#1c2850", 30), depth=14), flip=True)
    haruto = figure(replace(LOOK, outfit=replace(OUTFIT, legs="#3c4474", shoes="#c8945c")),
                    Mood(mouth="smile", brows=7, cheer=0.5, gaze=(-2, 0), blush=0.7), turn=0.55, tilt=9,
                    twist=0.2, left=Arm((-230, 560), (-240, 830), hands.CUP, bend=50),
                    right=Arm((290, 330), (350, 160), hands.PINCH, bend=14, flip=True, near=1.2,
                              holds=group(locker_key(), at=(0, 170), angle=-3, scale=1.25)),
                    legs=[Leg(60, (330, 880), (380, 1310), 1, 10), Leg(-60, (120, 980), (130, 1420), 1, 20)],
                    lap=coat_tails)
    chimney = [[glow(640 + i * 40 - i * i * 9, 260 - i * 36, 70 + i * 16, "#e4d8f4", 0.6) for i in range(8)],
               inside(path("610,300* 680,300* 700,1200* 590,1200*"),
                      tiling((580, 300, 710, 1200), (44, 24), ("#8a4c50", "#7a4450"), "#4a2c44", 0.5)),
               rect(600, 284, 90, 24, "#4a2c44")]
    # The night the bath reopens: its chimney smokes again over the lit street.
    night = [backdrop("#101448", "#38308c", "#d8688c", until=860), stars(160, (0, 0, 900, 640)),
             sea(820, "#a8588c", "#2c2460", glitter=LAMPLIGHT),
             town(36, (0, 930, 900, 1060), 0.7, "#30245c", 0.8, lit=True), group(chimney, at=(30, 60)),
             lanterns((-20, 880), (920, 900), 60, 14, 0.36),
             tiling((0, 1070, WIDTH, HEIGHT), (80, 66), ("#404878", "#384068"), "#20244a", 0.5),
             ledge(1040, "#646ca4", 40)]
    return [canted(4, night),
            staged(haruto, at=(300, 330), scale=0.86, lean=2, tint="#fff0ec", rim="#ffc890", backlight=0.6),
            players_arm(Arm((1080, 1260), (800, 920), hands.OFFER, bend=-10, flip=True, near=1.4)),
            twinkles(4, (560, 460, 620, 660), LAMPLIGHT), vignette(DEEP, 0.5)]
