"""The chat screen: bubbles, the reply field and answer panel, the video offer and the two end frames."""

from random import Random

from palette import BLUSH, CORAL, DEEP, EMBER, GLASS, GOLD, INK, LAGOON, PAPER, SEA, STONE, WHITE, mix
from svg import clipped, document, path, placed, rect

from . import symbols
from .home import HEADER_HEIGHT, footer
from .mosaic import night_sea, rings, tile, tiled_heart
from .shapes import PANEL_RADIUS, pressed, slab
from .symbols import outlined, solid
from .words import Phrase, lettering, localized

MOST_LINES = 8
BUBBLE_WIDTH = 412  # round a text 340 wide; a short line squeezes the picture, so it has no tail to distort
CONTACT_SIDES, PLAYER_SIDES = (22, 5), (12, 4)  # left clear, so that the text lies in the middle of the rest
BUBBLE_HEADROOM = 8  # left clear for the contact's name, which reaches into the picture
LINE_PITCH = 40
TOP_LEFT, BOTTOM_RIGHT = 0, 2
ANSWER_PANEL_HEIGHT = 440
END_WIDTH, END_HEIGHT = 600, 220  # the conversation keeps 240 free for it


def _bubble(lines, sides, colour, pointed_corner):
    left, right = sides
    height = 34 + lines * LINE_PITCH
    radius = 16 if lines == 1 else 20
    radii = [4 if corner == pointed_corner else radius for corner in range(4)]
    return document(BUBBLE_WIDTH, height, slab(left, BUBBLE_HEADROOM, BUBBLE_WIDTH - left - right,
                                               height - BUBBLE_HEADROOM, colour, radii))


def _back_arrow():
    return document(80, HEADER_HEIGHT, outlined(symbols.BACK, 38, 50, 32, PAPER, 2.8))


def _gift_back_arrow():
    return document(40, 40, outlined(symbols.BACK, 20, 21, 32, PAPER, 2.8))


def _read_mark(label):
    """Its right edge lines up with that of the time below it."""
    return document(71, 24, lettering(70, 13, label, 17, GLASS, anchor="end"))


def _reply_field(colour, label):
    """Four units wider on the left, because the screen places it two left of the middle."""
    return document(604, 68, rect(4, 2, 600, 64, colour, 20),
                    lettering(32, 34, label, 23, mix(STONE, INK, 0.4), anchor="start", weight="normal"),
                    rect(534, 9, 63, 50, CORAL, 14), outlined(symbols.SEND, 565, 34, 28, WHITE))


def _answer_button(colour):
    """Three of them end above the banner; the screen's text box is 50 narrower than the picture."""
    return document(600, 100, slab(0, 6, 600, 92, colour, (20, 20, 5, 20)), tile(15, 50, 9, CORAL, 45))


def _video_offer():
    """Says without words that a video mends the heart. Its button lies over the lowest 70 units."""
    left, right = CONTACT_SIDES
    width, height = BUBBLE_WIDTH - left - right, 168
    return document(width + 2 * left, height, slab(left, 0, width, height, PAPER, (4, 20, 20, 20)),
                    rect(84, 24, 74, 52, SEA, 12), solid(symbols.PLAY, 119, 50, 34, PAPER),
                    [tile(x, 50, 7, GLASS, 45) for x in (176, 191, 206)], tiled_heart(252, 51, 58),
                    lettering(288, 50, Phrase("+30"), 32, EMBER, anchor="start"))


def _video_button(label):
    return document(340, 54, slab(0, 0, 340, 54, CORAL), lettering(170, 25, label, 22, WHITE))


def _end_frame(ground, edge, button, *scene):
    """The screen writes its invitation on the bar at the bottom."""
    outline = rect(1.5, 1.5, END_WIDTH - 3, END_HEIGHT - 3, ground, PANEL_RADIUS)
    return document(END_WIDTH, END_HEIGHT, outline, clipped("frame", outline, scene),
                    rect(1.5, 1.5, END_WIDTH - 3, END_HEIGHT - 3, "none", PANEL_RADIUS, stroke=edge,
                         stroke_width=3),
                    slab(16, 156, END_WIDTH - 32, 52, button, (14,) * 4))


def _good_end():
    def glaze_at(radius, chance):
        if chance.random() < 1.25 - radius / 300:
            return mix(chance.choice((GOLD, GOLD, CORAL, GLASS, LAGOON)), DEEP, min(0.85, radius / 330))
        return None

    present = [rect(-36, -10, 72, 50, PAPER, 6), rect(-42, -24, 84, 20, WHITE, 5),
               rect(-7, -24, 14, 64, CORAL), path("M0-24C-10-56-46-44-26-26zM0-24C10-56 46-44 26-26z", CORAL)]
    middle = END_WIDTH / 2
    return _end_frame(DEEP, GOLD, EMBER, rings(middle, 82, range(78, 320, 17), 17, glaze_at),
                      placed(middle, 84, present))


def _bad_end():
    """A broken tile; the screen's verdict starts 60 below the top."""
    chance = Random(2)
    dull = mix(GLASS, INK, 0.4)
    halves = [placed(-4, 0, path("M-16-16H2L-4-5L4 3L-2 16H-16z", dull), rotate=-10),
              placed(5, 1, path("M2-16H16V16H-2L4 3L-4-5z", dull), rotate=12)]
    chips = [tile(END_WIDTH / 2 + side * step * 24, 34 + chance.uniform(-4, 4), 11 - step, dull,
                  chance.uniform(0, 90), opacity=0.7 - step * 0.07)
             for side in (-1, 1) for step in range(2, 9)]
    return _end_frame(INK, mix(STONE, INK, 0.4), SEA, night_sea(END_WIDTH, 122, END_HEIGHT), chips,
                      placed(END_WIDTH / 2, 34, halves))


def pictures():
    for lines in range(1, MOST_LINES + 1):
        yield f"TL/tl_fukidashi_{lines}.png", _bubble(lines, CONTACT_SIDES, PAPER, TOP_LEFT)
        yield f"TL/tl_fukidashi_player_{lines}.png", _bubble(lines, PLAYER_SIDES, BLUSH, BOTTOM_RIGHT)
    yield "talk/btn_back.png", _back_arrow()
    yield "talk/btn_back_backup.png", _gift_back_arrow()
    yield from localized("TL/txt_Already_read.png", _read_mark)
    yield from localized("TL/TL_massage_off.png", _reply_field, PAPER)
    yield from localized("TL/TL_massage_on.png", _reply_field, pressed(PAPER))
    yield "TL/TL_massage_footer.png", footer(ANSWER_PANEL_HEIGHT)
    yield "TL/TL_massage_ques.jpg", _answer_button(PAPER)
    yield "TL/TL_massage_anser.jpg", _answer_button(BLUSH)
    yield "TL/frame_tl_movie.png", _video_offer()
    yield from localized("TL/btn_tl_movie.png", _video_button)
    yield "TL/clear_frame.png", _good_end()
    yield "TL/end_frame.png", _bad_end()
