"""Hinagi's harbour at dusk, with a sun and a sea of tiles: the backdrop of the splash and the opening."""

from random import Random

from palette import BLUSH, CORAL, DEEP, EMBER, GLASS, GOLD, INK, LAGOON, PAPER, SAND, SEA, mix
from svg import circle, linear_gradient, path, placed, rect, stroke

from .mosaic import rings, tile, waves

SKY_HEIGHT = 520  # over which dusk turns to night
WALLS = (PAPER, SAND, BLUSH, GLASS, mix(GOLD, PAPER, 0.5))
ROOFS = (EMBER, CORAL, INK, SEA, DEEP)

# The town is drawn from the waterline's left end. A terrace is (its height, where it ends).
TERRACES = ((128, 110), (96, 180), (64, 240), (32, 290), (4, 340))


def _sky(width, horizon):
    chance = Random(3)
    yield linear_gradient("dusk", (0, INK), (0.3, DEEP), (0.58, SEA), (0.8, "#8fa896"), (0.92, "#f0bc92"),
                          (1, "#f59a78"))
    yield rect(0, 0, width, horizon, INK)
    yield rect(0, horizon - SKY_HEIGHT, width, SKY_HEIGHT + 20, "url(#dusk)")
    for _ in range(width * horizon // 7000):
        yield tile(chance.uniform(0, width), chance.uniform(0, horizon - 220), chance.uniform(2, 5),
                   chance.choice((PAPER, GLASS, GOLD)), 45, opacity=chance.uniform(0.15, 0.6))


def _sun(x, y):
    def glaze_at(radius, chance):
        return mix(mix(PAPER, GOLD, min(1, radius / 50)), CORAL, max(0, radius - 50) / 45 * chance.random())
    return [circle(x, y, 93, "#fbe0b4"), rings(x, y, range(0, 90, 14), 14, glaze_at)]


def _sea(width, horizon, bottom, sun_x):
    def glaze_at(x, depth, chance):
        below = depth * (bottom - horizon)
        glitter = max(0, 1 - abs(x - sun_x) / (90 + below * 0.3)) * (1.3 - below / 230)
        if chance.random() < glitter:
            return mix(chance.choice((GOLD, CORAL, BLUSH)), SEA, min(0.8, below / 330))
        water = mix(LAGOON, DEEP, min(1, 0.1 + below / 300))
        return mix(water, chance.choice((GLASS, INK, SEA, INK)), chance.uniform(0, 0.2))

    return [linear_gradient("water", (0, SEA), (0.4, INK)),
            rect(0, horizon, width, bottom - horizon, "url(#water)"),
            waves(width, horizon + 10, bottom, 20, glaze_at, swell=4)]


def _house(width, height, shade, chance):
    wall, roof = (mix(chance.choice(colours), DEEP, shade) for colours in (WALLS, ROOFS))
    windows = [rect(x, -height + 8, 6, 9, chance.choice((GOLD, GOLD, DEEP)), 1)
               for x in range(6, width - 8, 12)]
    return [rect(0, -height, width, height, wall),
            path(f"M-3 {-height}l8-12h{width - 10}l8 12z", roof), windows]


def _clock_tower():
    return [rect(-14, -74, 28, 74, SAND), rect(6, -74, 8, 74, mix(SAND, DEEP, 0.2)),
            path("M-19-74L0-104L19-74z", EMBER), circle(0, -56, 10, GOLD, stroke=DEEP, stroke_width=2),
            stroke("M0-62v6l4 3", DEEP, 1.6), rect(-3, -38, 6, 14, DEEP, 3)]


def _town():
    chance = Random(12)
    yield path("M0-196C70-206 130-176 190-128S300-50 372 4H0z", mix(DEEP, INK, 0.3))
    for x, y in ((14, -196), (44, -198), (74, -190), (104, -180)):
        yield [circle(x, y, 16, DEEP), circle(x - 5, y - 5, 2.5, GOLD), circle(x + 6, y + 1, 2.5, CORAL)]
    yield placed(196, -84, _clock_tower())
    for level, end in TERRACES:
        x = chance.randint(-20, -4)
        while x < end - 24:
            width = chance.choice((30, 42, 42, 54))
            yield placed(x, -level, _house(width, chance.randint(26, 36), 0.08 + level / 330, chance))
            x += width + chance.randint(3, 9)
    yield rect(-10, -6, 386, 18, mix(SAND, DEEP, 0.45), 3)
    yield [tile(x, 3, 8, chance.choice((GLASS, CORAL, GOLD, PAPER, LAGOON))) for x in range(4, 372, 11)]


def _lighthouse():
    return [path("M-60 10Q-40-18 0-20T110-34V10z", INK), path("M-12-18L-8-84H8L12-18z", PAPER),
            path("M-10.8-38L-9.8-54H9.8L10.8-38z", CORAL), circle(0, -93, 20, GOLD, opacity=0.3),
            rect(-6, -99, 12, 13, GOLD), rect(-12, -87, 24, 4, INK), path("M-10-99L0-109L10-99z", INK)]


def _ferry():
    return [rect(-2, -32, 9, 12, EMBER), rect(-22, -22, 42, 14, PAPER, 3),
            [rect(x, -18, 5, 5, DEEP) for x in range(-17, 16, 9)], path("M-40-10H34L28 5H-30z", INK)]


def harbour(width, height, horizon):
    """The whole view, for a picture of any size."""
    sun_x = width - 226
    gulls = [placed(sun_x + x, horizon - y, stroke("M-9-2Q-4-6 0 0Q4-6 9-2", PAPER, 1.8), rotate=turn)
             for x, y, turn in ((-120, 140, -10), (-88, 162, 8), (70, 150, 12))]
    return [_sky(width, horizon), _sun(sun_x, horizon - 24), gulls, _sea(width, horizon, height, sun_x),
            placed(0, horizon, _town()), placed(width - 84, horizon, _lighthouse()),
            placed(sun_x - 14, horizon + 2, _ferry())]
