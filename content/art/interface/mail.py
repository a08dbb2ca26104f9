"""A mail's notice in the conversation, and the viewer that it opens."""

from palette import BLUSH, DEEP, EMBER, FOAM, GLASS, SEA, WHITE, mix
from svg import document, rect

from . import symbols
from .shapes import PANEL_RADIUS, panel, rounded, slab
from .symbols import outlined

CARD_WIDTH = 560
HEADER_HEIGHT, COLUMN_HEIGHT = 180, 420
LINE_WIDTH, LINE_HEIGHT = 383, 118


def _notice():
    """The screen centres its "open" label 30 units inside the lower right corner: that is the seal.

    So the seal can be no wider than 60, and the English word takes 50 of that: it is a tab whose sides
    run along the word, where a disc would touch its letters.
    """
    width, height = 580, 156
    return document(width, height,
                    rect(1, 13, width - 16, height - 26, DEEP, PANEL_RADIUS, stroke=GLASS, stroke_width=2),
                    outlined(symbols.ENVELOPE, width / 2 + 48, 108, 34, GLASS, 1.6),
                    [rect(width / 2 + x, 107, 110, 2, mix(SEA, GLASS, 0.2), 1) for x in (-94, 80)],
                    slab(width - 60, height - 52, 60, 44, EMBER, (12,) * 4))


def _line_frame(colour, radii):
    """Flat, because three lines of text leave no room for a glazed edge."""
    return document(LINE_WIDTH, LINE_HEIGHT, rounded(0, 3, LINE_WIDTH, LINE_HEIGHT - 4, radii, colour))


def pictures():
    yield "mail/tl_mail_get_frame.png", _notice()
    yield "mail/prpfile_frame_01.png", panel(CARD_WIDTH, HEADER_HEIGHT + COLUMN_HEIGHT)
    yield "mail/mail_close.png", document(60, 60, outlined(symbols.CLOSE, 30, 30, 34, WHITE, 2.4))
    yield "mail/frame_mail.png", _line_frame(FOAM, (5, 20, 20, 20))
    yield "mail/frame_mail_re.png", _line_frame(BLUSH, (20, 20, 5, 20))
