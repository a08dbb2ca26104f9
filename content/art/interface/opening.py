"""The splash, the first run's language panel and form, and the picture that goes with a shared link."""

from palette import CORAL, DEEP, GLASS, GROUT, INK, PAPER, WHITE
from svg import circle, clipped, document, rect, stroke

from .harbour import harbour
from .mosaic import frieze, tiled_heart
from .player import figure
from .shapes import PANEL_RADIUS, TALLEST, WIDEST, pressed, slab
from .words import LANGUAGE_NAMES, Phrase, lettering, localized

# The first language button reaches 20 above the middle, 747: the ferry and the quay stand well clear of it,
# and the clock tower ends below the title.
HORIZON = 666
TITLE = Phrase("Tessaroune")


def _wordmark(x, y, size):
    return lettering(x, y, TITLE, size, PAPER, face="Serif", letter_spacing=size / 40)


def _title(x, y):
    return [tiled_heart(x, y - 96, 104), _wordmark(x, y, 66)]


def _backdrop(*foreground):
    return document(WIDEST, TALLEST, harbour(WIDEST, TALLEST, HORIZON), foreground)


def _splash():
    horizon, middle = 860, WIDEST / 2
    return document(WIDEST, TALLEST, harbour(WIDEST, TALLEST, horizon), _title(middle, 540),
                    lettering(middle, 1160, Phrase("QUILLMOOR"), 24, PAPER, letter_spacing=8))


def _share_picture():
    width, height = 1200, 630
    return document(width, height, harbour(width, height, 490), _title(width / 2, 240))


def _wide_button(colour, text_colour, label):
    width, height = 400, 84  # four of them end above the banner on the shortest screen
    return document(width, height, slab(0, 0, width, height, colour, (22,) * 4),
                    lettering(width / 2, 40, label, 30, text_colour))


def _form():
    """High enough for half the logo, the name box, the two figures and two lines of explanation."""
    width, height = 580, 524
    outline = rect(0, 0, width, height, PAPER, PANEL_RADIUS)
    return document(width, height, outline, clipped("form", outline, frieze(width, height - 9, 14.5)))


def _logo(tagline):
    """A plaque, because it sits half on the form and half on the sky."""
    width, height = 456, 130
    return document(width, height, rect(2, 2, width - 4, height - 4, DEEP, 30, stroke=PAPER, stroke_width=4),
                    tiled_heart(70, 66, 72), _wordmark(274, 50, 46),
                    lettering(274, 95, tagline, 18, GLASS, weight="normal"))


def _name_box():
    """Nine-sliced: the corners stay within the outer thirds."""
    return document(66, 66, rect(1, 1, 64, 64, WHITE, 14, stroke=GROUT, stroke_width=2))


def _route_icon(letter, chosen):
    size = 150
    middle = size / 2
    tick = [circle(126, 126, 20, CORAL, stroke=PAPER, stroke_width=4), stroke("M117 126l7 7 11-13", WHITE, 4)]
    return document(size, size, circle(middle, middle, 71, PAPER, stroke=CORAL if chosen else GROUT,
                                       stroke_width=6 if chosen else 2),
                    figure(letter, middle, middle, 64), chosen and tick)


def pictures():
    yield "splash.png", _splash()
    yield "share.png", _share_picture()
    yield "opening/bg_language.png", _backdrop(_title(WIDEST / 2, 434))
    for number, (language, name) in enumerate(LANGUAGE_NAMES.items(), 1):
        yield f"opening/btn_language{number}_off.png", _wide_button(PAPER, INK, Phrase(name, language))
        yield f"opening/btn_language{number}_on.png", _wide_button(CORAL, WHITE, Phrase(name, language))
    yield "opening/start_pg.png", _backdrop()
    yield "opening/frame_top2.png", _form()
    yield "opening/frame_top_name.png", _name_box()
    yield from localized("opening/tessa_roune_rogo.png", _logo)
    yield from localized("opening/btn_top_on.png", _wide_button, CORAL, WHITE)
    yield from localized("opening/btn_top_off.png", _wide_button, pressed(CORAL), WHITE)
    for letter in "FM":
        yield f"opening/start_icon_{letter}_off.png", _route_icon(letter, chosen=False)
        yield f"opening/start_icon_{letter}_on.png", _route_icon(letter, chosen=True)
