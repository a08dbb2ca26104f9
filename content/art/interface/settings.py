"""The settings tab.

The tab draws its dividing lines for three rows of buttons, though only the first row shows. The heading
strip and the language row are opaque and drawn later; the heights below let them cover the rest.
"""

from palette import BLUSH, DEEP, EMBER, FOAM, GOLD, GROUT, INK, LAGOON, PAPER, SAND, SEA, WHITE, mix
from svg import document, rect

from . import symbols
from .mosaic import tile
from .shapes import NARROWEST, WIDEST, plain
from .symbols import outlined
from .words import Phrase, lettering, localized

BUTTON_WIDTH, BUTTON_HEIGHT = 212, 116
HIDDEN_BUTTON_HEIGHT = 100  # the upright lines are three times as long, centred 1.5 rows down
LINES_END = (3 * BUTTON_HEIGHT + 3 * HIDDEN_BUTTON_HEIGHT) // 2
LANGUAGE_HEIGHT = 120
STRIP_HEIGHT = LINES_END - BUTTON_HEIGHT - LANGUAGE_HEIGHT
REMINDER_HEIGHT = LANGUAGE_HEIGHT // 2  # centred one whole height below the language row
CAPTION_LEFT = 80  # where the language caption lands on a phone; scaled, it also matches on a tablet
ACTIONS = {"twitter": (symbols.SHARE, FOAM, SEA), "mail": (symbols.ENVELOPE, BLUSH, EMBER),
           "review": (symbols.STAR, mix(GOLD, PAPER, 0.6), mix(GOLD, INK, 0.4))}
SHORT_LANGUAGE_NAMES = {"ja": "日本語", "sh": "简体", "zh": "繁體", "en": "English"}


def _action_button(symbol, ground, colour, label):
    middle = BUTTON_WIDTH / 2
    return document(BUTTON_WIDTH, BUTTON_HEIGHT, tile(middle, 44, 56, ground),
                    outlined(symbol, middle, 44, 30, colour), lettering(middle, 93, label, 19, DEEP))


def _hidden_button(symbol):
    return document(BUTTON_WIDTH, HIDDEN_BUTTON_HEIGHT,
                    outlined(symbol, BUTTON_WIDTH / 2, HIDDEN_BUTTON_HEIGHT / 2, 36, SEA))


def _strip(label):
    return document(NARROWEST, STRIP_HEIGHT, rect(0, 0, NARROWEST, STRIP_HEIGHT, SAND),
                    lettering(CAPTION_LEFT, STRIP_HEIGHT - 30, label, 23, SEA, anchor="start"))


def _language_row():
    return document(WIDEST, LANGUAGE_HEIGHT, rect(0, 0, WIDEST, LANGUAGE_HEIGHT, PAPER),
                    rect(0, LANGUAGE_HEIGHT - 1, WIDEST, 1, GROUT))


def _caption(width, left, symbol, label):
    middle = REMINDER_HEIGHT / 2
    return document(width, REMINDER_HEIGHT, outlined(symbol, left + 13, middle, 26, SEA),
                    lettering(left + 36, middle, label, 20, INK, anchor="start", weight="normal"))


def _language_button(name, chosen):
    """Shown at 0.6 of this size."""
    width, height = 160, 110
    return document(width, height, rect(2, 10, width - 4, height - 20, SEA if chosen else SAND, 24),
                    lettering(width / 2, height / 2, name, 33, WHITE if chosen else DEEP))


def _switch(on):
    return document(84, 72, rect(0, 13, 84, 46, LAGOON if on else GROUT, 16),
                    rect(43 if on else 5, 18, 36, 36, WHITE, 12))


def pictures():
    yield "other/bg.jpg", plain(PAPER)
    yield "other/line.jpg", plain(GROUT)
    for name, (symbol, ground, colour) in ACTIONS.items():
        yield from localized(f"other/btn_other_{name}.jpg", _action_button, symbol, ground, colour)
    yield "other/btn_other_moreApp.png", _hidden_button(symbols.GRID)
    yield "other/btn_other_FB.jpg", _hidden_button(symbols.FRIENDS)

    yield from localized("other/list_border_other.png", _strip)
    yield "other/frame_other_language.png", _language_row()
    yield from localized("other/txt_other_language.png", _caption, 140, 0, symbols.GLOBE)
    for number, (language, name) in enumerate(SHORT_LANGUAGE_NAMES.items(), 1):
        yield f"other/btn_other_language{number}_off.png", _language_button(Phrase(name, language), False)
        yield f"other/btn_other_language{number}_on.png", _language_button(Phrase(name, language), True)
    yield from localized("other/frame_push.png", _caption, NARROWEST, CAPTION_LEFT, symbols.BELL)
    yield "other/btn_push_on.png", _switch(on=True)
    yield "other/btn_push_off.png", _switch(on=False)
