"""The home scene: header, footer and tabs, the friends and talk lists, and their badges."""

from palette import CORAL, DEEP, FOAM, GLASS, GOLD, GROUT, INK, PAPER, SAND, SEA, WHITE, mix
from svg import document, linear_gradient, rect

from . import symbols
from .mosaic import SEA_GLAZES, frieze, waves
from .shapes import BLACKOUT, WIDEST, plain, slab
from .symbols import outlined, solid
from .words import Phrase, lettering, localized

HEADER_HEIGHT, FOOTER_HEIGHT = 85, 185
TAB_WIDTH, TAB_HEIGHT = 160, 85
FRIEND_ROW_HEIGHT, TALK_ROW_HEIGHT = 90, 118
DIGIT_WIDTH, DIGIT_HEIGHT = 17, 26
TABS = {"friend": symbols.FRIENDS, "talk": symbols.BUBBLE, "present": symbols.GIFT, "other": symbols.SLIDERS}


def _header():
    return document(WIDEST, HEADER_HEIGHT, rect(0, 0, WIDEST, HEADER_HEIGHT, DEEP), frieze(WIDEST, 7, 12))


def footer(height):
    """The bar on the bottom edge, whose lowest 100 units a banner may cover.

    The same picture is laid at half opacity, and twice as tall, over the lower part of every large portrait
    and gift, with white text in its upper half: so it is a dark, almost neutral glass that dims what lies
    beneath without greying it. Its bright tiles keep to one course along the screen's edge, as the header's
    do at the top; above them, where a banner would lie, dark ones rise and fade, which shows on the bar but
    hardly through it.
    """
    def glaze_at(_x, depth, chance):
        return mix(BLACKOUT, DEEP, 0.1 + depth * 0.3 + chance.uniform(-0.05, 0.05))

    return document(WIDEST, height,
                    linear_gradient("footer", (0, BLACKOUT), (1, mix(INK, BLACKOUT, 0.5))),
                    rect(0, 0, WIDEST, height, "url(#footer)"),
                    rect(0, 0, WIDEST, 1.5, mix(INK, GLASS, 0.25)),
                    waves(WIDEST, height - 70, height - 24, 16, glaze_at, swell=5),
                    frieze(WIDEST, height - 7, 12))


def _tab(symbol, shown, label):
    """The shown tab is laid over the other picture, so it is opaque wherever that one has ink."""
    colour, middle = (PAPER if shown else mix(GLASS, INK, 0.25)), TAB_WIDTH / 2
    plate = [rect(10, 5, TAB_WIDTH - 20, TAB_HEIGHT - 6, SEA, 16)]
    return document(TAB_WIDTH, TAB_HEIGHT, shown and plate, outlined(symbol, middle, 32, 34, colour, 1.8),
                    lettering(middle, 66, label, 17, colour))


def _ad_row():
    """A row kept for an advertisement: a faded stretch of the sea wall, finished with or without one."""
    def glaze_at(_x, _depth, chance):
        return mix(PAPER, chance.choice(SEA_GLAZES), chance.uniform(0.16, 0.3))
    middle = TALK_ROW_HEIGHT / 2
    return document(WIDEST, TALK_ROW_HEIGHT, rect(0, 0, WIDEST, TALK_ROW_HEIGHT, mix(PAPER, SAND, 0.45)),
                    waves(WIDEST, middle - 18, middle + 18, 18, glaze_at, swell=9))


def _badge(width, height):
    return document(width, height, rect(0, 0, width, height, CORAL, height * 0.36))


def _digits():
    return document(10 * DIGIT_WIDTH, DIGIT_HEIGHT,
                    [lettering((digit + 0.5) * DIGIT_WIDTH, DIGIT_HEIGHT / 2, Phrase(str(digit)), 25, WHITE)
                     for digit in range(10)])


def _double_speed_mark():
    return document(88, 50, slab(0, 0, 88, 50, GOLD), solid(symbols.PLAY, 21, 23, 28, INK),
                    lettering(57, 23, Phrase("×2"), 22, INK))


def pictures():
    yield "home/header_bg.png", _header()
    yield "footer/footer_bg.png", footer(FOOTER_HEIGHT)
    for name, symbol in TABS.items():
        yield from localized(f"footer/btn_footer_{name}_off.png", _tab, symbol, False)
        yield from localized(f"footer/btn_footer_{name}_on.png", _tab, symbol, True)
    yield "footer/footer_batch.png", _badge(34, 28)

    # Also stretched over the whole page, so it stays plain.
    yield "home/home_friend_off.png", plain(PAPER, WIDEST, FRIEND_ROW_HEIGHT)
    yield "home/home_friend_on.png", plain(FOAM, WIDEST, FRIEND_ROW_HEIGHT)
    # The heading sits low in this band, so the band carries the header on and shows no upper edge.
    yield "home/home_Border_profile.png", plain(DEEP)
    yield "home/list_Border.png", plain(mix(SAND, GROUT, 0.7))

    yield "talk/talk_friend_off.png", plain(PAPER, WIDEST, TALK_ROW_HEIGHT)
    yield "talk/talk_friend_on.png", plain(FOAM, WIDEST, TALK_ROW_HEIGHT)
    yield "talk/talk_ad_row.png", _ad_row()
    yield "talk/talk_batch.png", _badge(40, 40)
    yield "talk/nam_talk_batch.png", _digits()
    yield "video/btn_movie.png", _double_speed_mark()
