"""Sosuke Makabe, the tile maker."""

from .. import hands
from ..face import ANGULAR, TAN, Face, Mood, skin_line
from ..figure import MAN, Arm, Look, Outfit, figure, staged
from ..hair import CLOSE_CAP, NAPE, Hair, lock, locks, mass, paired
from ..pen import (WHITE, both_sides, box, cord, fade, fill, flat, glow, group, inside, line, oval, rect,
                   stroke)
from ..props import tile
from ..scenery import (EVERYWHERE, HEIGHT, WIDTH, backdrop, grass, gulls, land, ledge, motes, orb, pick, rays,
                       scatter, sea, steam, streaks, tiling, twinkle, vignette)

COLOUR, DEEP = "#c88458", "#2c1c18"
WALL_CENTRE = 800
RUST, SEA_GREEN, IRON, GREY, CLAY = "#b0583a", "#54c4a8", "#3e3a40", "#c4c4cc", "#c8b8a8"

HAIR = Hair(
    IRON, shine="#8a8894", back=[NAPE, *locks(40, "0,-160 -10,-206 -50,-226", "0,-160 16,-210 58,-222"), mass(oval(0, -196, 36, 32))],
    front=[mass(CLOSE_CAP), *paired(34, "10,-164 72,-126 98,-40", "4,-164 40,-134 62,-84"), lock("0,-164 0,-130 0,-84", 40),
           lock("-24,-110 -56,-60 -58,10", 13)],
    worn=[stroke("16,-160 52,-130 68,-90", GREY, 11), stroke("-36,-152 -80,-110 -98,-44", GREY, 9),
          stroke("60,-140 92,-90 100,-30", GREY, 5), flat(box(-24, -176, 48, 15, 7), SEA_GREEN)])

OUTFIT = Outfit(
    RUST, "#4a4048", sleeve_length=0.56, sleeve_ease=28, neckline="0,160* 56,160* 0,300*",
    over=[flat("-34,232* 0,244 34,232* 0,310*", "#f0e4d0"), cord("-58,168 -30,250 4,316", "#8a402c", 22),
          cord("58,168 10,300 -120,600", "#8a402c", 22), cord("-120,600 -150,660", "#8a402c", 8), cord("-120,600 -104,680", "#8a402c", 8)])
GOATEE = [fill("0,108* 12,106* 10,118* 30,118* 18,144 0,154* -18,144 -30,118* -10,118* -12,106*", IRON),
          both_sides(stroke("3,73 20,75 34,90", IRON, 7), stroke("36,25 52,28 68,22", skin_line(TAN), 2, 0.5))]
LOOK = Look(MAN, Face(ANGULAR, "#e8b890", "#5c7c6c", 11.5, 0, brow=8.5, stubble=0.07, marks=GOATEE), HAIR, OUTFIT)
MOOD = Mood(mouth="faint", lids=0.12, blush=0.05)


def clay_smears(x, y, angle):
    return group([stroke([(-50 + i * 16, i * 15 - 15), (40 + i * 10, i * 13 - 17)], CLAY, 13 - i * 3) for i in range(3)],
                 at=(x, y), angle=angle)


def kiln(x, y, fire):
    def arch(radius):
        return f"M{x - radius},{y + 420}V{y}a{radius},{radius} 0 0 1 {2 * radius},0V{y + 420}Z"

    bricks = tiling((x - 330, y - 330, x + 330, y + 420), (84, 42), ("#a86040", "#985438", "#b87048"), "#5a3428", 0.5)
    flames = [stroke([(at, y + 440), (at - 20, y + 250), (at + 16, y + 120 - k * 200)], "#fff0a0", 50, 0.6 * fire)
              for at, _, k in scatter(9, (x - 130, 0, x + 130, 1))]
    return [inside(arch(320), bricks), line(arch(170), "#6a3c2c", 40), fill(arch(150), "#3a1c1c"),
            fill(arch(150), fade("#e8481c", "#ff9c2c", "#ffe484"), fire), inside(arch(150), flames),
            glow(x, y + 180, 620, "#ff8c3c", 0.6 * fire)]


def setting():
    glazes = ("#5a9cb8", "#6ab09c", "#e8c47c", "#d87c60", "#8fbca4", "#4a7c8c", "#f0e4d0")
    racks = [[[group(tile(pick(glazes, k)), at=(50 + i * 92, y - 40), scale=0.56)
               for i, (_, _, k) in enumerate(scatter(10 if y < 500 else 4, (0, 0, 1, 1), y))], ledge(y, "#8a5c3c")]
             for y in range(240, 1200, 170)]
    return [backdrop("#4a3430", "#34242a"), racks, rect(*EVERYWHERE, DEEP, 0.3),
            tiling((0, 1220, WIDTH, HEIGHT), (220, 96), ("#54403c", "#4a3836"), "#30242a", 0.5), kiln(760, 810, 1),
            motes(30, (400, 300, 900, 1300), "#ffb060", 9)]


def portrait():
    sosuke = figure(LOOK, MOOD, turn=0.35, tilt=3, left=Arm((-236, 580), (50, 560), hands.REST, bend=-16),
                    right=Arm((240, 590), (-40, 640), hands.REST, bend=26, flip=True),
                    front=[clay_smears(50, 622, -10), clay_smears(-90, 566, -4), stroke("40,60 70,48", CLAY, 9)])
    return [setting(), staged(sosuke, at=(390, 620), scale=1.08, tint="#fff0e4", rim="#ffa050", rim_from=(1, -1)), vignette(DEEP)]


def gift():
    wave = [line([(x, y + (x // 28 % 2) * 14) for x in range(-84, 85, 28)], "#d8fcec", 5, 0.8) for y in (4, 30)]
    tiles = [glow(0, 270, 330, "#c8ffe8", 0.7),
             [group(tile(SEA_GREEN, glow(0, 50, 110, "#1c8c8c"), wave), at=(x, 276), angle=x / 12, scale=1.02) for x in (-78, 78)]]
    sosuke = figure(LOOK, Mood(mouth="smile", lids=0.25, brows=7, blush=0.4), turn=-0.4, tilt=-7,
                    left=Arm((-260, 580), (-180, 420), hands.CUP, bend=34), right=Arm((260, 580), (180, 420), hands.CUP, bend=-34, flip=True),
                    held=tiles)
    return [
        backdrop("#4c74b4", "#a8d4d0", "#ffe4b0", until=860), streaks(12, (0, 200, 900, 700), "#fff0dc", 420),
        orb(150, 830, 50, WHITE, "#ffd88a"), rays(150, 830, range(-30, 80, 24), "#fff6d8", 0.35),
        sea(850, "#c8ecd0", SEA_GREEN, "#1c6c7c", glitter="#fff6d8", sun_at=150), gulls(4, (60, 300, 330, 600)),
        rect(800, 380, 90, 500, "#84503c"), steam(846, 380, 380, 36), kiln(960, 1020, 0.4),
        land("0,1400* 450,1380 900,1420*", fade("#7c8c64", "#3c4c44")), grass(90, (0, 1420, 900, 1850), ("#a4b070", "#5c7850")),
        staged(sosuke, at=(470, 590), scale=1.26, lean=-2, tint="#fff6ec", rim="#fff0c0"), twinkle(310, 870, 30),
        twinkle(640, 850, 20), vignette(DEEP, 0.4),
    ]
