"""The album grid's lock and marks, and the gift screen's controls."""

from cast.sizes import ALBUM_TILE, ALBUM_TILE_SIDE
from palette import CORAL, GOLD, GROUT, INK, PAPER, SAND, STONE, WHITE, mix
from svg import circle, clipped, document, rect

from . import symbols
from .mosaic import rings, tile
from .symbols import outlined, solid

ALBUM_RADIUS = 24
MARK_SIZE = 40  # the two marks lie 40 apart on a short screen


def _locked_album():
    """A place in the wall whose tiles are still unglazed."""
    (width, height), side = ALBUM_TILE, ALBUM_TILE_SIDE
    x, y = width / 2, height - 2 - side / 2
    outline = rect(x - side / 2, y - side / 2, side, side, SAND, ALBUM_RADIUS)
    tiles = rings(x, y, range(40, 90, 14), 14, lambda _, chance: mix(SAND, GROUT, chance.uniform(0.3, 1)))
    return document(width, height, outline, clipped("album", outline, tiles),
                    outlined(symbols.LOCK, x, y, 40, STONE))


def _mark(colour, symbol, symbol_colour):
    middle = MARK_SIZE / 2
    return document(MARK_SIZE, MARK_SIZE, circle(middle, middle, 18.5, colour, stroke=PAPER, stroke_width=3),
                    solid(symbol, middle, middle, 22, symbol_colour))


def _share_button():
    """Also shown straight on a portrait, so it brings its own ground."""
    return document(72, 72, circle(36, 36, 27, INK, opacity=0.6), outlined(symbols.SHARE, 36, 36, 28, PAPER))


def pictures():
    yield "present/album_lock.png", _locked_album()
    yield "present/new.png", _mark(CORAL, symbols.SPARKLE, WHITE)
    yield "present/complete.png", _mark(GOLD, symbols.HEART, WHITE)
    yield "present/btn_twitter.png", _share_button()
    yield "present/illust/indicator_on.png", document(28, 28, tile(14, 14, 18, WHITE, 45))
    yield "present/illust/indicator_off.png", document(28, 28, tile(14, 14, 13, WHITE, 45, opacity=0.45))
