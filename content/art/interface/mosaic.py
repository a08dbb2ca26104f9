"""The sea wall's mosaic: hand-set tiles, each a little askew, and the heart that is the messenger's mark.

Every pattern is drawn from a fixed seed, so that a picture is the same in every build.
"""

import math
from random import Random

from palette import CORAL, DEEP, EMBER, GLASS, GOLD, INK, LAGOON, PAPER, SEA, mix
from svg import group, path, placed, rect

SEA_GLAZES = (SEA, SEA, LAGOON, LAGOON, LAGOON, GLASS, GLASS, mix(GLASS, PAPER, 0.5), CORAL, GOLD)


def tile(x, y, size, colour, turn=0, **attributes):
    """One tile, centred on (x, y)."""
    return placed(round(x, 1), round(y, 1), rect(-size / 2, -size / 2, size, size, colour, size * 0.18),
                  rotate=round(turn, 1), **attributes)


def frieze(width, y, pitch):
    """A straight course of tiles across a picture."""
    chance = Random(7)
    return [tile((column + 0.5) * pitch, y, pitch * 0.8, chance.choice(SEA_GLAZES), chance.uniform(-5, 5))
            for column in range(math.ceil(width / pitch))]


def waves(width, top, bottom, pitch, glaze_at, swell=6, wavelength=240):
    """Courses of tiles that rise and fall like the sea.

    `glaze_at(x, depth, chance)` gives a tile's colour, or None for a gap; depth runs from 0 to 1.
    """
    chance = Random(11)
    courses = math.ceil((bottom - top) / pitch) + 1
    for course in range(courses):
        for column in range(math.ceil(width / pitch) + 1):
            x = (column + course % 2 / 2) * pitch
            phase = math.tau * x / wavelength + course * 0.2
            slope = math.degrees(math.atan(swell * math.tau / wavelength * math.cos(phase)))
            if colour := glaze_at(x, course / (courses - 1), chance):
                y = top + course * pitch + swell * math.sin(phase)
                yield tile(x, y, pitch * chance.uniform(0.78, 0.86), colour, slope + chance.uniform(-4, 4))


def rings(x, y, radii, pitch, glaze_at):
    """Circles of tiles. `glaze_at(radius, chance)` gives a tile's colour, or None for a gap."""
    chance = Random(5)
    for radius in radii:
        count = max(1, round(math.tau * radius / pitch))
        for step in range(count):
            angle = math.tau * step / count + radius
            if colour := glaze_at(radius, chance):
                yield tile(x + radius * math.cos(angle), y + radius * math.sin(angle), pitch * 0.8, colour,
                           math.degrees(angle))


def night_sea(width, top, bottom):
    """Quiet waves for an ink ground: white text lies on them, and portraits show through them."""
    def glaze_at(_x, depth, chance):
        if chance.random() < 0.03:
            return mix(DEEP, LAGOON, chance.uniform(0.3, 0.6))
        return mix(INK, SEA, 0.16 + depth * 0.4 + chance.uniform(-0.08, 0.1))
    return waves(width, top, bottom, 18, glaze_at)


def tiled_heart(x, y, size):
    """The mark: a heart of eight tiles, `size` wide. The sea-green one is the player's."""
    light = mix(CORAL, PAPER, 0.3)
    squares = ((0, 0, light), (10, 0, CORAL), (0, 10, CORAL), (10, 10, EMBER))

    def piece(outline, colour):
        return path(outline, colour, stroke=colour, stroke_width=1.6, stroke_linejoin="round")

    def lobe(outer, inner):
        half = "M11.3-1.3V-11.6C16-11 18.7-7.5 18.7-3V-1.3z"
        return [piece(half, outer), group(piece(half, inner), transform="matrix(-1 0 0 1 20 0)")]

    pieces = [[placed(left, top, piece("M1.3 1.3h7.4v7.4h-7.4z", colour)) for left, top, colour in squares],
              lobe(GLASS, CORAL), group(lobe(CORAL, light), transform="matrix(0 1 1 0 0 0)")]
    return placed(x, y, placed(0, -11.5, pieces, rotate=45), scale=size / 37)
