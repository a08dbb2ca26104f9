"""Sosuke Makabe, the tile maker."""

from dataclasses import replace

from .. import hands
from ..camera import lit_by, staged
from ..face import ANGLED, LONG_JAW, NARROW, STRAIGHT_NOSE, Beard, Face, Mood
from ..figure import MAN, Look, Outfit, figure
from ..hair import CLOSE_CAP, NAPE, Hair, locks, mass, paired
from ..limbs import Arm
from ..pen import (WHITE, box, cel, cord, dot, fade, fill, flat, glow, group, inside, line, mix, oval, path,
                   polar, rect, ribbon, shaded, stroke)
from ..props import mug, tile
from ..scenery import (EVERYWHERE, HEIGHT, WIDTH, archway, backdrop, band, chances, gulls, ledge, motes, orb,
                       pick, rays, scatter, sea, streaks, tiling, twinkle, vignette, counter)

COLOUR, DEEP = "#c88458", "#2c1c18"
WALL_CENTRE = 800
RUST, SEA_GREEN, IRON, GREY, CLAY = "#b0583a", "#54c4a8", "#3e3a40", "#c4c4cc", "#ddd2bc"

TOPKNOT = [cel(oval(14, -188, 40, 34), IRON, stroke("-14,-176 4,-208 40,-204", GREY, 7)),
           *[cel(ribbon(end, 14, 18, 0), IRON, depth=0)
             for end in ("30,-170 66,-182 92,-160", "30,-166 60,-166 76,-140")]]
HAIR = Hair(
    IRON, shine="#6a6874", back=[NAPE], worn_behind=TOPKNOT,
    front=[mass(CLOSE_CAP), *paired(36, "8,-162 70,-126 98,-30"), *paired(30, "4,-162 44,-130 78,-66"),
           *locks(22, "0,-130 -44,-84 -62,0", "0,-130 -18,-84 -24,-40")],
    worn=[stroke("20,-156 62,-126 84,-70", GREY, 10), stroke("-36,-150 -78,-112 -97,-44", GREY, 8),
          stroke("-8,-116 -44,-78 -60,-16", GREY, 6),
          group(flat(box(-24, -7, 48, 14, 7), SEA_GREEN), at=(14, -164), angle=6)])

# A work jacket, crossed and tied at the side
OUTFIT = Outfit(
    RUST, "#4a4048", sleeve_length=0.56, sleeve_ease=28, neckline="0,160* 56,160* 0,300*",
    over=[flat("-34,232* 0,244 34,232* 0,310*", "#f0e4d0"), cord("-58,168 -30,250 4,316", "#8a402c", 22),
          cord("58,168 10,300 -120,600", "#8a402c", 22), cord("-120,600 -150,660", "#8a402c", 8),
          cord("-120,600 -104,680", "#8a402c", 8)])
FACE = Face(LONG_JAW, "#e8b890", "#5c7c6c", 12, -1, nose=STRAIGHT_NOSE, brow=8.5, eyes=NARROW, brow_shape=ANGLED,
            beard=Beard(IRON, stubble=0.25, moustache=0.8, chin=30, streak=GREY), mouth_width=0.92, age=0.8,
            cheekbones=0.8)
LOOK = Look(MAN, FACE, HAIR, OUTFIT)
MOOD = Mood(mouth="smirk", lids=0.1, brows=4, cheer=0.6, gaze=(-4, 0), blush=0.1)


def clay_smears(x, y, angle):
    """Dried slip on a forearm that runs along x: a pale crust wiped towards the wrist, crazed where it lies
    thick and shadowed on the arm's underside, with thin streaks where fingers dragged it and a few crumbs."""
    edge, thin = mix(CLAY, "#7a5a44", 0.5), mix(CLAY, FACE.skin, 0.4)
    crust = ("-62,-16 -47,-23 -30,-26 -16,-20 8,-21 22,-26 40,-27 60,-23 74,-18 90,-4* 78,1 66,8 50,8 34,13 "
             "14,16 0,21 -18,15 -36,15 -52,10 -64,6")
    speck = "40,15 54,11 66,15 58,22 44,22"
    underside = fill("-120,14* 120,12* 120,60* -120,60*", shaded(CLAY, 0.3))
    crazing = [line(crack, edge, 1.3, 0.7)
               for crack in ("-44,-18 -32,-6 -38,8", "-32,-6 -6,-10 4,4", "4,4 26,-12 52,-8", "26,-12 28,-24",
                             "52,-8 70,-2", "-6,-10 -2,-22")]
    streaks = [stroke(streak, thin, width)
               for streak, width in (("-52,-12 -84,-10 -110,-6", 8), ("-48,4 -80,5 -100,9", 6),
                                     ("-36,-21 -72,-22", 5))]
    patches = [[fill(patch, CLAY), inside(patch, underside, patch == crust and crazing), line(path(patch), edge, 1.6)]
               for patch in (crust, speck)]
    crumbs = [dot(cx, cy, r, edge) for cx, cy, r in ((98, -14, 3), (-88, 16, 2.4), (22, 27, 2))]
    return group(streaks, patches, crumbs, at=(x, y), angle=angle)


def kiln(x, y, fire):
    def arch(radius):
        return archway(x - radius, y - radius, 2 * radius, radius + 420)

    bricks = tiling((x - 330, y - 330, x + 330, y + 420), (84, 42), ("#a86040", "#985438", "#b87048"),
                    "#5a3428", 0.5)
    flames = [stroke([(at, y + 440), (at - 20, y + 250), (at + 16, y + 120 - k * 200)], "#fff0a0", 50,
                     0.6 * fire)
              for at, _, k in scatter(9, (x - 130, 0, x + 130, 1))]
    return [inside(arch(320), bricks), line(arch(170), "#6a3c2c", 40), fill(arch(150), "#3a1c1c"),
            fill(arch(150), fade("#e8481c", "#ff9c2c", "#ffe484"), fire), inside(arch(150), flames),
            glow(x, y + 180, 620, "#ff8c3c", 0.6 * fire)]


def setting():
    """Racks of trial glazes, and the kiln alight."""
    glazes = ("#5a9cb8", "#6ab09c", "#e8c47c", "#d87c60", "#8fbca4", "#4a7c8c", "#f0e4d0")
    racks = [[[group(tile(pick(glazes, k)), at=(50 + i * 92, y - 40), scale=0.56)
               for i, k in enumerate(chances(10 if y < 500 else 4, y))], ledge(y, "#8a5c3c")]
             for y in range(240, 1200, 170)]
    return [backdrop("#4a3430", "#34242a"), racks, rect(*EVERYWHERE, DEEP, 0.3),
            tiling((0, 1220, WIDTH, HEIGHT), (220, 96), ("#54403c", "#4a3836"), "#30242a", 0.5),
            kiln(760, 810, 1),
            motes(30, (400, 300, 900, 1300), "#ffb060", 9)]


def portrait():
    sosuke = figure(LOOK, MOOD, turn=0.55, tilt=6, left=Arm((-200, 570), (150, 560), None),
                    right=Arm((200, 560), (-80, 540), hands.GRIP, bend=22, flip=True),
                    front=clay_smears(30, 548, 4))
    return [setting(), staged(sosuke, at=(390, 672), scale=1.02, tint="#fff0e4", rim="#ffa050",
                              rim_from=(1, -1)), vignette(DEEP)]


def trowel():
    """For setting a tile in the sea wall; its blade to the right."""
    return [cord("-150,0 -40,0", "#8a5a34", 22), flat(box(-44, -10, 26, 20, 4), "#b8b8c0"),
            cel("-20,-6* 150,-40 176,0 150,40* -20,6*", "#c8ccd4", line("0,0 150,0", WHITE, 4, 0.5), depth=6)]


def fired_tile(colour, *details):
    """A tile still warm from the kiln, its glaze holding the light."""
    return [glow(0, 0, 120, "#c8ffe8", 0.5), tile(colour, glow(0, 50, 110, "#1c8c8c"), *details)]


def gift():
    """At the kiln's door at daybreak, he holds out the two sea-green tiles: one for the wall, one for you."""
    wave = [line([(x, y + (x // 28 % 2) * 14) for x in range(-84, 85, 28)], "#d8fcec", 4, 0.8)
            for y in (4, 30)]
    sleeves = replace(OUTFIT, sleeve_length=0.5)

    def one_tile(lean):
        """Held by its lower corner: the fingers behind it, the thumb across its glaze."""
        return group(fired_tile(SEA_GREEN, wave), at=(50 * lean, -62), angle=4 * lean, scale=1.1)

    sosuke = figure(replace(LOOK, outfit=sleeves),
                    Mood(mouth="smile", lids=0.05, brows=8, cheer=0.6, gaze=(-1, 3), blush=0.45, tears=True),
                    turn=-0.25, tilt=-6, slope=-2,
                    left=Arm((-290, 600), (-146, 474), hands.HOLD, bend=-44, near=1.1, holds=one_tile(1)),
                    right=Arm((290, 600), (146, 474), hands.HOLD, bend=44, flip=True, near=1.1,
                              holds=one_tile(-1)),
                    front=twinkle(0, 224, 30))
    daybreak = [backdrop("#6c94c8", "#a8d4d0", "#ffe4b0", until=760),
                streaks(10, (0, 160, 900, 560), "#fff0dc", 420),
                orb(250, 650, 44, WHITE, "#ffd88a"),
                sea(690, "#c8ecd0", SEA_GREEN, "#1c6c7c", glitter="#fff6d8", sun_at=250),
                gulls(3, (150, 330, 330, 470))]
    bricks = tiling(EVERYWHERE, (150, 74), ("#5a3028", "#4c2a26", "#66382c"), "#2c1818", 0.5)
    doorway = box(60, 90, 780, 900, 0)
    batch = [group(tile(pick(("#6ab09c", "#e8c47c", "#5a9cb8", "#d87c60", "#f0e4d0"), k)),
                   at=(110 + i * 136 + row * 60, 1330 + row * 110), scale=0.7 + row * 0.1, angle=(k - 0.5) * 12)
             for row in (0, 1) for i, k in enumerate(chances(6 - row, f"batch {row}"))]
    bench = [counter(1250, "#9a6a48", 260), batch,
             group(trowel(), at=(650, 1240), angle=-8, scale=1.2),
             group(mug("#6a7c74", "#c8a060"), at=(150, 1200), scale=0.9)]
    return [
        bricks, inside(doorway, daybreak), line(doorway, "#2c1818", 30),
        group(kiln(900, 700, 1), at=(0, 0)),
        staged(sosuke, at=(450, 340), scale=1.05, lean=-3, tint="#fff0e4", rim="#fff0c0", backlight=0.7),
        bench,
        lit_by(250, 650, 700, "#ffe0b0", 0.5), motes(22, EVERYWHERE, "#ffd8a0", 10),
        vignette(DEEP, 0.5),
    ]
