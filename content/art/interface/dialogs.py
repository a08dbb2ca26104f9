"""The yes/no dialog, the review prompt and the frame of the cross-promotion pop-up."""

from palette import CORAL, DEEP, GOLD, INK, LAGOON, PAPER, SAND, SEA, WHITE, mix
from svg import circle, clipped, document, group, rect

from . import symbols
from .mosaic import frieze, rings, tile, tiled_heart
from .shapes import BLACKOUT, NARROWEST, PANEL_RADIUS, plain, pressed, rounded, slab
from .symbols import outlined, solid
from .words import lettering, localized

REVIEW_WIDTH = 560
REVIEW_BUTTONS = {"btn_valuation_yes": ((True, False), CORAL, WHITE),
                  "btn_valuation_no": ((False, True), SAND, INK),
                  "btn_valuation": ((True, True), CORAL, WHITE),
                  "btn_valuation_info": ((True, True), SEA, WHITE)}


# The panel is stretched to the screen's width, and its buttons move apart faster than it grows, so both keep
# clear sides: the panel's, off the screen's edges, and the buttons', inside the panel's, up to a width of 768.
DIALOG_HEIGHT, DIALOG_SIDE, DIALOG_BUTTON_SIDE = 340, 18, 42
TITLE_ROW = 60  # mirrors the buttons' row, 20 above the bottom edge


def _title_ornament():
    """Tiles that lead to the title from both sides, round a faint mark: a dialog without a title still has
    its heading, and a title lies over the mark without losing its contrast."""
    middle = NARROWEST / 2
    tiles = [tile(middle + side * (148 + step * 17), TITLE_ROW, 11 - step * 0.8,
                  mix(LAGOON, DEEP, step * 0.09), 45 + side * step * 4)
             for side in (-1, 1) for step in range(8)]
    return [group(tiled_heart(middle, TITLE_ROW + 4, 84), opacity=0.16), tiles]


def _dialog_panel():
    width = NARROWEST - 2 * DIALOG_SIDE
    outline = rect(DIALOG_SIDE, 1, width, DIALOG_HEIGHT - 2, DEEP, PANEL_RADIUS, stroke=LAGOON, stroke_width=2)
    return document(NARROWEST, DIALOG_HEIGHT, outline,
                    clipped("panel", outline, frieze(NARROWEST, 10, 12)), _title_ornament())


def _notice_panel():
    """The engine's own alert: as wide as its widest panel, and stretched about its middle third, so the
    frieze keeps to the top edge whatever the text's height."""
    width, height = 560, 180
    outline = rect(1, 1, width - 2, height - 2, DEEP, PANEL_RADIUS, stroke=LAGOON, stroke_width=2)
    return document(width, height, outline, clipped("notice", outline, frieze(width, 10, 12)))


def _dialog_button():
    width, height, side = 310, 80, DIALOG_BUTTON_SIDE
    return document(width, height, slab(side, 6, width - 2 * side, height - 8, PAPER))


def _review_panel():
    """The lower part is kept for two lines of black text. The buttons complete the card below it."""
    height, band, middle = 320, 190, REVIEW_WIDTH / 2
    top = rounded(0, 0, REVIEW_WIDTH, band, (PANEL_RADIUS, PANEL_RADIUS, 0, 0), SEA)
    halo = rings(middle, 76, range(68, 340, 18), 18,
                 lambda radius, chance: mix(SEA, LAGOON, chance.uniform(0.3, 1) * (1 - radius / 380)))
    stars = [solid(symbols.STAR, middle + step * 56, 156 - step**2 * 5, 42, GOLD) for step in range(-2, 3)]
    return document(REVIEW_WIDTH, height, top, clipped("top", top, halo), tiled_heart(middle, 76, 92), stars,
                    rect(0, band, REVIEW_WIDTH, height - band, PAPER))


def _review_button(ends, colour, text_colour, label):
    """A button on its piece of the card. `ends` says whether that reaches the left and the right edge."""
    width, height = REVIEW_WIDTH * sum(ends) // 2, 104
    left, right = (24 if end else 8 for end in ends)
    left_radius, right_radius = (PANEL_RADIUS * end for end in ends)
    return document(width, height, rounded(0, 0, width, height, (0, 0, right_radius, left_radius), PAPER),
                    slab(left, 2, width - left - right, 78, colour),
                    lettering((left + width - right) / 2, 39, label, 26, text_colour))


def _close_disc(x, y):
    return [circle(x, y, 22, PAPER), outlined(symbols.CLOSE, x, y, 26, DEEP, 2.6)]


def _cross_promotion_frame(label):
    """Holds a downloaded picture of up to 500 x 500, 30 above its bottom edge."""
    width, height = 560, 600
    return document(width, height, rect(1, 1, width - 2, height - 2, DEEP, PANEL_RADIUS, stroke=LAGOON,
                                        stroke_width=2),
                    lettering(30, 36, label, 24, PAPER, anchor="start"), _close_disc(width - 36, 34),
                    rect(30, 70, 500, 500, INK, 6))


def pictures():
    yield "other/ynDialog.png", _dialog_panel()
    yield "other/ynDialogbtn.png", _dialog_button()
    yield "other/notice.png", _notice_panel()

    yield "home/bg_blackout.png", plain(BLACKOUT)  # shown at half opacity
    yield "review/evaluation.jpg", _review_panel()
    yield "review/prpfile_close.png", document(72, 72, _close_disc(26, 46))
    for name, (ends, colour, text_colour) in REVIEW_BUTTONS.items():
        # "on" is the picture at rest here.
        yield from localized(f"review/{name}_on.png", _review_button, ends, colour, text_colour)
        yield from localized(f"review/{name}_off.png", _review_button, ends, pressed(colour), text_colour)

    yield from localized("other/frame_tessaRoune.png", _cross_promotion_frame)
    yield "Ads/none.png", plain(WHITE, opacity=0)
