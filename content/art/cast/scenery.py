"""Skies, seas, streets and rooms, in the coordinates of a full-screen picture."""

import math
import random

from .pen import (WHITE, box, dot, fade, fill, glow, group, inside, line, mix, oval, path, polar, rect,
                  shaded,
                  star, stroke)
from .sizes import FULL_SCREEN

WIDTH, HEIGHT = FULL_SCREEN
EVERYWHERE = (0, 0, WIDTH, HEIGHT)
LAMPLIGHT = "#ffd98a"


def scatter(count, area, seed=0):
    """Places in an area (left, top, right, bottom), each with a number in 0..1; the same on every run."""
    chance = random.Random(f"{count} {area} {seed}")
    left, top, right, bottom = area
    return [(left + chance.random() * (right - left), top + chance.random() * (bottom - top), chance.random())
            for _ in range(count)]


def chances(count, seed=0):
    """Numbers in 0..1; the same on every run."""
    return [number for _, _, number in scatter(count, (0, 0, 1, 1), seed)]


def pick(choices, number):
    return choices[int(number * 997) % len(choices)]


def band(top, bottom, *colours):
    """A gradient from edge to edge."""
    return rect(0, top, WIDTH, bottom - top, fade(*colours))


def backdrop(*colours, until=HEIGHT):
    return rect(0, 0, WIDTH, HEIGHT, fade(*colours, span=(0, until)))


# Light and air

def vignette(colour, strength=0.6):
    """Darkens the foot of a picture, where the screens put white text."""
    return band(1200, HEIGHT, (colour, 0), (colour, strength))


def rays(x, y, bearings, colour, opacity=0.2, length=1700):
    return [group(fill([(0, 0, True), (70 + i % 3 * 45, length, True), (-60, length, True)],
                       fade((colour, opacity), (colour, 0))), at=(x, y), angle=bearing + 180)
            for i, bearing in enumerate(bearings)]


def motes(count, area, colour, size=14):
    """Dust, sparks or distant lamps, out of focus."""
    return [[glow(x, y, size * (0.6 + k * 1.6), colour, 0.6),
             dot(x, y, size * (0.1 + k * 0.22), colour, 0.85)]
            for x, y, k in scatter(count, area, colour)]


def twinkle(x, y, size, colour=WHITE):
    return [glow(x, y, size * 1.5, colour, 0.6), fill(star(x, y, size, 4, 0.16), WHITE)]


def twinkles(count, area, colour=WHITE, size=20):
    return [twinkle(x, y, size * (0.4 + k * 0.6), colour) for x, y, k in scatter(count, area, "twinkles")]


def stars(count, area):
    return [dot(x, y, 0.9 + k ** 4 * 2.6, WHITE, 0.45 + k / 2) for x, y, k in scatter(count, area)]


def orb(x, y, radius, colour, halo):
    """The sun or the moon."""
    return [glow(x, y, radius * 7, halo, 0.85), glow(x, y, radius * 2.2, colour, 1),
            dot(x, y, radius, colour)]


def cloud(x, y, scale, light=WHITE, shadow="#c5d8f0"):
    """Three banks of puffs, the tallest behind, thinning out towards the base."""
    banks = []
    for half, height, shift in ((150, 140, -14), (130, 76, 86), (140, 54, -84)):
        crest = [(i / 7 - 1, k) for i, k in enumerate(chances(15, (x, half)))]
        puffs = [oval(shift + half * t, -height * (1 - t * t) ** 1.4 + k * 16, 17 + k * 17) for t, k in crest]
        body = path([(shift - half, 10, True), (shift, -height), (shift + half, 10, True)])
        paint = fade(light, light, shadow, (shadow, 0), span=(-height * 1.5, 44))
        banks.append(inside((*puffs, body, box(shift - half, 0, 2 * half, 44)),
                            rect(-300, -220, 600, 270, paint)))
    return group(banks, at=(x, y), scale=scale)


def streaks(count, area, colour, length=260, width=22, opacity=0.5):
    """Thin level clouds, or light on water."""
    return [stroke([(x - length * (0.3 + k) / 2, y), (x + length * (0.3 + k) / 2, y)], colour,
                   width * (0.4 + k * 0.6), opacity) for x, y, k in scatter(count, area, colour)]


def steam(x, y, height, width=26, opacity=0.4):
    sway = height * 0.08
    return [stroke([(x + dx, y), (x + dx - sway, y - tall * 0.3), (x + dx + sway, y - tall * 0.66),
                    (x + dx, y - tall)], WHITE, width, opacity)
            for dx, tall in ((-width * 1.3, height * 0.8), (0, height), (width * 1.4, height * 0.7))]


def gulls(count, area, colour=WHITE):
    wings = [stroke("-34,-6 -16,-13 2,2", colour, 7), stroke("-2,2 14,-16 34,-14", colour, 7)]
    return [group(wings, at=(x, y), scale=0.6 + k * 0.8, angle=k * 30 - 15)
            for x, y, k in scatter(count, area)]


def firework(x, y, radius, colour, spokes=36):
    sparks = []
    for ring, (near, far) in enumerate(((0.6, 1), (0.34, 0.68), (0.1, 0.38))):
        for i in range(spokes):
            bearing, reach = (i + ring / 2) * 360 / spokes, radius * far * (1 - i * 7 % 5 * 0.025)
            tip_x, tip_y = polar(bearing, reach, x, y + radius * 0.05 * far)
            sparks += [stroke([polar(bearing, radius * near, x, y), (tip_x, tip_y)],
                              mix(colour, WHITE, ring * 0.3), 1.5 + radius / 80),
                       dot(tip_x, tip_y, 1 + radius / 130, mix(colour, WHITE, 0.75))]
    return [glow(x, y, radius * 1.6, colour, 0.6), sparks]


# Land and water

def sea(top, *colours, glitter=WHITE, sun_at=None):
    return [band(top, HEIGHT, *colours), streaks(50, (0, top + 8, WIDTH, top + 520), glitter, 110, 6, 0.4),
            sun_at and [glow(sun_at, top + 90, 260, glitter, 0.5, squash=0.5),
                        streaks(44, (sun_at - 60, top + 4, sun_at + 60, top + 340), glitter, 120, 8, 0.8)]]


def land(skyline, paint, base=HEIGHT):
    """Ground under a skyline, which is given from left to right with corners at its ends."""
    words = skyline.split()
    return fill(f"{skyline} {words[-1].split(',')[0]},{base}* {words[0].split(',')[0]},{base}*", paint)


def house(x, y, size, wall, roof, window):
    front = [rect(-40, -50, 80, 110, wall), rect(22, -50, 18, 110, shaded(wall)),
             fill("-50,-46* -32,-76* 32,-76* 50,-46*", roof), rect(-40, -46, 80, 6, shaded(wall, 0.6)),
             [rect(left, top, 13, 16, window) for left, top in ((-29, -30), (-3, -30), (-29, 0))]]
    return group(front, at=(x, y), scale=size)


def town(count, area, size=1, haze=WHITE, distance=0, lit=False):
    """Houses up a hillside, sunk into `haze` by their `distance` (0..1)."""
    walls = ("#fff4e2", "#f6dcc0", "#e6eef0", "#f9e6a8")
    roofs = ("#d9694f", "#4f8096", "#b9553f", "#5d6b8c", "#4f9488")
    return [house(x, y, size * (0.8 + k * 0.4), mix(pick(walls, k), haze, distance),
                  mix(pick(roofs, k), haze, distance), LAMPLIGHT if lit else mix("#5b7896", haze, distance))
            for x, y, k in sorted(scatter(count, area), key=lambda place: place[1])]


def leaf(x, y, size, angle, colour):
    blade = [fill("0,0* 13,-20 0,-50* -13,-22", colour), stroke("0,0 1,-22 0,-44", shaded(colour, 0.6), 2)]
    return group(blade, at=(x, y), scale=size, angle=angle)


def foliage(x, y, radius, colour, leaf_size=0.8):
    """A bush or the crown of a tree, lighter towards the top."""
    leaves = []
    for bearing, reach, k in scatter(int(radius * radius / 150 / leaf_size ** 2), (0, 0, 360, 1), (x, y)):
        leaf_x, leaf_y = polar(bearing, radius * 0.9 * math.sqrt(reach), x, y)
        light = min(1, max(0, 0.45 + (y - leaf_y) / radius * 0.4 + (k - 0.5) * 0.5))
        leaves.append(leaf(leaf_x, leaf_y, leaf_size, bearing + k * 90 - 45,
                           mix(shaded(colour, 0.6), mix(colour, "#f4f79a", 0.35), light)))
    return [dot(x, y, radius * 0.9, shaded(colour, 0.7)), leaves]


def grass(count, area, colours, height=90):
    return [stroke([(x, y), (x + k * 14, y - height * 0.55), (x + k * 70 - 24, y - height * (0.7 + k / 2))],
                   pick(colours, k), height / 11) for x, y, k in scatter(count, area)]


def blossom(x, y, radius, colour, heart="#fff3b0"):
    return [[dot(*polar(i * 72, radius * 0.55, x, y), radius * 0.5, colour) for i in range(5)],
            dot(x, y, radius * 0.26, heart)]


# Things built

def tiling(area, size, colours, grout, stagger=0, wobble=0):
    """Tiles, bricks or planks of a size (width, height), in colours picked at random."""
    (left, top, right, bottom), (width, height) = area, size
    cells = [(left + (column - row % 2 * stagger) * width, top + row * height)
             for row in range(math.ceil((bottom - top) / height))
             for column in range(math.ceil((right - left) / width) + 1)]
    tiles = [group(rect(2, 2, width - 4, height - 4, pick(colours, k), radius=4),
                   rect(6, 5, width - 12, 3, WHITE, 0.13), at=cell, angle=(lean - 0.5) * wobble)
             for cell, (lean, _, k) in zip(cells, scatter(len(cells), (0, 0, 1, 1)))]
    frame = box(left, top, right - left, bottom - top)
    return [fill(frame, grout), inside(frame, tiles)]


def mosaic(top, bottom=HEIGHT, size=60):
    """The sea wall, in which everyone who stays sets a tile."""
    glazes = ("#5fb5b0", "#3f86b5", "#f4e6c8", "#eeb35a", "#e2785f", "#8fcfc0", "#35648f", "#fbf3e2",
              "#76aed0")
    return [tiling((0, top, WIDTH, bottom), (size, size), glazes, "#cdbba4", stagger=0.5, wobble=6),
            ledge(top - 30, "#e9dcc6", 36)]


def ledge(y, colour, thickness=22, left=0, right=WIDTH):
    """A shelf, a sill or a beam, with its shadow."""
    width = right - left
    return [rect(left, y + thickness, width, 30, fade(("#1c1020", 0.35), ("#1c1020", 0))),
            rect(left, y, width, thickness, colour), rect(left, y, width, 5, mix(colour, WHITE, 0.3))]


def counter(y, colour, depth=150):
    """A table top in the foreground, and the panelling under it."""
    boards = [shaded(colour, amount) for amount in (0.6, 0.7, 0.8)]
    return [tiling((0, y + depth, WIDTH, HEIGHT), (112, 900), boards, shaded(boards[2], 0.8)),
            band(y, y + depth, shaded(colour, 0.25), mix(colour, WHITE, 0.16)),
            streaks(16, (0, y + 10, WIDTH, y + depth - 10), shaded(colour), 420, 4),
            ledge(y + depth, colour, 34)]


def archway(x, y, width, height):
    radius = width / 2
    return f"M{x},{y + height}V{y + radius}a{radius},{radius} 0 0 1 {width},0V{y + height}Z"


def window(x, y, width, height, view, frame, panes=(2, 2), arched=False):
    opening = (archway if arched else box)(x, y, width, height)
    bars = [[rect(x + width * i / panes[0] - 5, y, 10, height, frame) for i in range(1, panes[0])],
            [rect(x, y + height * i / panes[1] - 5, width, 10, frame) for i in range(1, panes[1])]]
    return [inside(opening, view, bars), line(opening, shaded(frame, 0.6), 28), line(opening, frame, 18)]


def bottles(left, right, y, colours, height=80):
    """A row of labelled bottles and boxes standing on y."""
    row = []
    for i, k in enumerate(chances((right - left) // 50, y)):
        x, tall, colour = left + i * 50, height * (0.6 + k * 0.4), pick(colours, k)
        row += [k > 0.35 and rect(x + 11, y - tall - 13, 20, 16, shaded(colour, 0.7), radius=3),
                rect(x, y - tall, 42, tall, colour, radius=10 if k > 0.35 else 2),
                rect(x + 6, y - tall * 0.62, 30, tall * 0.36, WHITE, 0.7)]
    return row


def books(left, right, y, colours, height=130):
    row, x = [], left
    for _, lean, k in scatter(int((right - left) / 22), (left, 0, right, 1), y):
        thick, tall = 20 + lean * 20, height * (0.68 + k * 0.32)
        if x + thick > right:
            break
        row += [rect(x, y - tall, thick - 2, tall, pick(colours, k), radius=3),
                [rect(x + 3, y - tall * share, thick - 8, 4, "#f2d9a0", 0.6) for share in (0.84, 0.76, 0.14)]]
        x += thick
    return row


def pendant(x, y, colour, light=LAMPLIGHT):
    """A lamp hanging from the ceiling."""
    return [line([(x, 0), (x, y - 50)], shaded(colour, 0.9), 4), glow(x, y + 20, 260, light, 0.6),
            dot(x, y + 4, 22, mix(light, WHITE, 0.7)), fill(f"M{x - 62},{y}a62,56 0 0 1 124,0Z", colour)]


def lantern(x, y, size, colour="#f0543c"):
    paper = box(-40, -50, 80, 100, 38)
    body = [glow(0, 0, 130, mix(colour, LAMPLIGHT, 0.5), 0.6), rect(-20, -58, 40, 116, "#33202a", radius=4),
            fill(paper, colour), inside(paper, glow(0, 4, 58, "#fff2b8", 0.95),
                                        [line([(-42, rib), (0, rib + 4), (42, rib)], shaded(colour), 1.2, 0.5)
                                         for rib in range(-42, 44, 12)])]
    return group(body, at=(x, y), scale=size)


def garland(start, end, sag, count, hang, colour="#33202a"):
    """A sagging line; `hang(x, y, i)` draws what hangs from it."""
    def place(t):
        return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + sag * 4 * t * (1 - t)

    return [line([place(i / 6) for i in range(7)], colour, 3),
            [hang(*place((i + 0.5) / count), i) for i in range(count)]]


def lanterns(start, end, sag, count, size):
    colours = ("#f0543c", "#ffb04a", "#f57a6a")
    return garland(start, end, sag, count, lambda x, y, i: lantern(x, y + 56 * size, size, colours[i % 3]))


def railing(y, colour, height=330):
    return [[rect(x, y, 16, height, shaded(colour)) for x in range(40, WIDTH, 160)],
            [rect(0, y + drop, WIDTH, 11, colour) for drop in (height / 3, height * 2 / 3)],
            rect(0, y - 10, WIDTH, 24, colour), rect(0, y + 8, WIDTH, 6, shaded(colour))]


def steps(top, colour, rise=26):
    """Stone steps that come down towards the viewer."""
    flight, y = [], top
    while y < HEIGHT:
        stones = [shaded(colour, amount) for amount in (0.3, 0.38, 0.46)]
        flight += [tiling((-y % 130 - 130, y, WIDTH, y + rise * 2), (rise * 7, rise * 2), stones,
                          shaded(colour, 0.8)),
                   ledge(y, colour, rise * 0.7)]
        y, rise = y + rise * 2, rise * 1.12
    return flight


def gear(x, y, radius, colour, spokes=5):
    teeth = max(10, int(radius / 7))
    rim = [(*polar((i + share) * 360 / teeth, radius * reach, x, y), True) for i in range(teeth)
           for share, reach in ((0, 0.9), (0.16, 1), (0.44, 1), (0.6, 0.9))]
    inner = radius * 0.68
    hole = f"M{x - inner},{y}" + "".join(f"a{inner},{inner} 0 1 0 {side * 2 * inner},0" for side in (1, -1))
    return [[line([(x, y), polar(i * 360 / spokes + 12, radius * 0.72, x, y)], shaded(colour, 0.25),
                  radius * 0.13)
             for i in range(spokes)],
            fill(path(rim) + hole, fade(mix(colour, WHITE, 0.25), colour, shaded(colour, 0.6))),
            line(oval(x, y, radius * 0.78), shaded(colour, 0.7), radius * 0.015 + 0.5),
            dot(x, y, radius * 0.2, colour), dot(x, y, radius * 0.08, shaded(colour, 0.9))]
