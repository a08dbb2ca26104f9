"""The small pictures made from a person: icons, walls and mail headers."""

from functools import cache

from . import props, sizes
from .figure import figure
from .pen import WHITE, box, dot, fade, fill, glow, group, inside, line, mix, oval, rect
from .scenery import WIDTH


@cache
def _bust(person):
    return figure(person.LOOK, person.MOOD, turn=0.3, tilt=3)


@cache
def _setting(person):
    return person.setting()


def _head_and_shoulders(person, size, zoom=1):
    middle = size / 2
    backdrop = getattr(person, "ICON", (mix(person.COLOUR, WHITE, 0.62), mix(person.COLOUR, WHITE, 0.1)))
    return [rect(0, 0, size, size, fade(*backdrop)),
            group(_bust(person), at=(middle, middle), scale=size / 450 * zoom)]


def round_icon(person, size):
    middle = size[0] / 2
    return inside(oval(middle, middle, middle), _head_and_shoulders(person, size[0]))


def ringed_icon(person, size):
    ring, middle = 5, size[0] / 2
    return [dot(middle, middle, middle, WHITE),
            group(round_icon(person, (size[0] - 2 * ring,) * 2), at=(ring, ring))]


def album_tile(person, size):
    width, height = size
    side = sizes.ALBUM_TILE_SIDE
    photo = box(5, 5, side - 10, side - 10, 19)
    return group(rect(0, 2, side, side, person.DEEP, 0.2, radius=24),
                 rect(0, 0, side, side, WHITE, radius=24),
                 inside(photo, _head_and_shoulders(person, side, zoom=0.883)),
                 at=((width - side) / 2, height - side - 2))


def _card_top(person, size, *parts):
    """A strip of the person's setting, with its top corners rounded."""
    width, height = size
    scale = width / WIDTH
    strip = group(_setting(person), at=(0, height / 2 - person.WALL_CENTRE * scale), scale=scale)
    return inside(box(0, 0, width, height + sizes.CARD_CORNER, sizes.CARD_CORNER), strip, parts)


def card_wall(person, size):
    return _card_top(person, size)


def chat_wall(person, size):
    """The setting, sunk into the person's deep colour so that white text can lie on it."""
    width, height = size
    scale = height / sizes.FULL_SCREEN[1]
    return [rect(0, 0, width, height, person.DEEP),
            group(_setting(person), at=((width - WIDTH * scale) / 2, 0), scale=scale),
            rect(0, 0, width, height, fade((person.DEEP, 0.84), (person.DEEP, 0.86), (person.DEEP, 0.94)))]


def mail_header(person, size):
    """Pale towards the right, where the black close button lies."""
    width, height = size
    pale = mix(person.COLOUR, WHITE, 0.86)
    return _card_top(
        person, size,
        rect(0, 0, width, height, fade((pale, 0.05), (pale, 0.3), (pale, 0.88), (pale, 1), across=True)),
        glow(130, 90, 150, WHITE, 0.6),
        group(_bust(person), at=(130, 90), scale=0.37),
        line("218,130 262,140 290,112 330,112", person.DEEP, 3, 0.6, dash="7 8"),
        group(fill(box(-96, -58, 200, 132, 8), person.DEEP, 0.18),
              props.envelope(oval(0, 14, 19), person.COLOUR), at=(404, 102), scale=0.6,
              angle=-10))
