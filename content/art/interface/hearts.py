"""The affection gauge, and the three-frame effects that an answer plays on it and beside its bubble."""

import math

from palette import CORAL, DEEP, EMBER, GOLD, INK, PAPER, WHITE, mix
from svg import circle, clipped, document, path, placed, stroke

from .mosaic import tile
from .symbols import HEART, SPARKLE, solid

SIZE = 116
MIDDLE = SIZE / 2
HEART_WIDTH, HEART_HEIGHT = 88, 78
WARM, COLD = mix(CORAL, EMBER, 0.45), "#4f80b3"
# The effect of an answer is placed at the right edge of its row. The picture reaches across the screen, so
# that the hearts appear on the contact's side and cover none of the answer.
ROW_WIDTH, ROW_HEIGHT = 640, 156
CRACK = "M0-6.5L-2.5-2L2 1.5L-1 5.5L0 10.5"
CRACK_TOP = "M0-6.5L-1.5-4"


def _frame():
    return document(SIZE, SIZE, circle(MIDDLE, MIDDLE, 56, DEEP, stroke=PAPER, stroke_width=3),
                    solid(HEART, MIDDLE, MIDDLE, HEART_WIDTH, INK, stroke=mix(DEEP, PAPER, 0.4),
                          stroke_width=0.8))


def _filling(colour):
    """Cut close to the heart, because the gauge shows a share of the picture's height."""
    x, y = HEART_WIDTH / 2, HEART_HEIGHT / 2
    return document(HEART_WIDTH, HEART_HEIGHT, solid(HEART, x, y, HEART_WIDTH, colour),
                    stroke("M9 22Q11 11 21 9", WHITE, 3, opacity=0.5))


def _edged_heart(colour):
    return path(HEART, colour, stroke=WHITE, stroke_width=1.4, stroke_linejoin="round")


def _broken_heart(x, y, size, gap):
    def half(side):
        region = path(f"{CRACK}V14H{side * 14}V-14H0z", INK)
        return clipped(f"half{side}", region, _edged_heart(COLD), stroke(CRACK, WHITE, 1.2))

    halves = [placed(side * gap, 0, half(side), rotate=side * gap * 5) for side in (-1, 1)]
    return placed(x, y, halves, scale=size / 24)


def _halo(colour, scale, weight, **attributes):
    """A heart's outline round the gauge's own, with a light line along it."""
    outline = [path(HEART, "none", stroke=colour, stroke_width=weight * 2.4 / scale, stroke_linejoin="round",
                    opacity=0.3),
               path(HEART, "none", stroke=colour, stroke_width=weight / scale, stroke_linejoin="round"),
               path(HEART, "none", stroke=WHITE, stroke_width=weight * 0.3 / scale, stroke_linejoin="round")]
    return placed(MIDDLE, MIDDLE, outline, scale=scale, **attributes)


# The effect lies over the gauge's percentage, so it draws round the heart and leaves its middle clear.
def _gauge_rising(step):
    reach = 40 + step * 3
    sparks = [solid(SPARKLE, MIDDLE + reach * math.cos(ray * math.tau / 8),
                    MIDDLE + reach * math.sin(ray * math.tau / 8), 8 + step * 2, (GOLD, WHITE)[ray % 2])
              for ray in range(8)]
    return document(SIZE, SIZE, _halo(CORAL, 3.7 + step * 0.3, 6 - step, opacity=1.15 - step * 0.15),
                    sparks)


def _gauge_falling(step):
    """The heart's outline breaks in two at its notch, and chips fall from its tip."""
    gap, scale = step * 2.5, 3.8
    halves = []
    for side in (-1, 1):
        region = path(f"M0-14V-6.5L-1.5-4L1-1V14H{side * 14}V-14z", INK,
                      transform=f"translate({MIDDLE} {MIDDLE}) scale({scale})")
        crack = placed(MIDDLE, MIDDLE, stroke(CRACK_TOP, WHITE, 1.2 / scale * 3), scale=scale)
        halves.append(placed(side * gap, step * 1.5, clipped(f"half{side}", region, _halo(COLD, scale, 5), crack),
                             rotate=side * step * 1.5))
    chips = [tile(MIDDLE + x, 102 + step * 2 + y, 6, COLD, x * 9) for x, y in ((-7, 0), (6, 3), (0, 7))]
    return document(SIZE, SIZE, halves, chips[:step])


def _bubble_rising(step):
    hearts = ((92, 104, 1.9, 10), (52, 114, 1.3, -16), (116, 140, 1.0, 18))
    return document(ROW_WIDTH, ROW_HEIGHT,
                    [placed(x, y - step * 18, _edged_heart(CORAL), rotate=turn,
                            scale=scale * (0.7 + step * 0.15))
                     for x, y, scale, turn in hearts[:step]])


def _bubble_falling(step):
    chips = [tile(80 + x, 66 + step * 16 + y, 6, COLD, x * 5) for x, y in ((-8, 6), (7, 14), (0, 26))]
    heart = _broken_heart(80, 40 + step * 10, 48, (step - 1) * 1.2)
    return document(ROW_WIDTH, ROW_HEIGHT, heart, chips[:step])


def pictures():
    yield "TL/tl_hart_frame.png", _frame()
    yield "TL/tl_hart_max.png", _filling(WARM)
    yield "TL/tl_hart_M_max.png", _filling(COLD)
    for step in (1, 2, 3):
        yield f"TL/tl_hart_P_{step}.png", _gauge_rising(step)
        yield f"TL/tl_hart_M_{step}.png", _gauge_falling(step)
        yield f"TL/hart_p_EF_{step}.png", _bubble_rising(step)
        yield f"TL/hart_m_EF_{step}.png", _bubble_falling(step)
