"""Line symbols, each drawn within 12 units of the origin."""

from svg import path, placed, stroke


def _ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"


def _box(x, y, width, height, r=2.5):
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
            f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}z")


BACK = "M4-9L-5 0L4 9"
BELL = "M-9 6Q-6.5 3-6.5-3a6.5 6.5 0 0 1 13 0Q6.5 3 9 6zM-2.5 9.5Q0 12 2.5 9.5"
BUBBLE = "M-11 10V-4q0-6 6-6H5q6 0 6 6V1q0 6-6 6H-7zM-5-1.5h.3M0-1.5h.3M5-1.5h.3"
CLOSE = "M-7-7L7 7M7-7L-7 7"
ENVELOPE = _box(-11, -8, 22, 16) + "M-10-6L0 2L10-6"
FRIENDS = _ring(-3, -5, 4.5) + "M-11.5 10q0-7 8.5-7t8.5 7M5-9a4.3 4.3 0 0 1 0 8M8.5 3.5q3.5 2 3.5 6.5"
GIFT = (_box(-11, -5, 22, 5, 1.5) + "M-9 0V9q0 2 2 2H7q2 0 2-2V0M0-5V11"
        "M0-5C-2-13-11-11-5-5M0-5C2-13 11-11 5-5")
GLOBE = _ring(0, 0, 10.5) + "M-10.5 0h21M0-10.5q-9 10.5 0 21q9-10.5 0-21"
GRID = "".join(_ring(x, y, 3.5) for x in (-6, 6) for y in (-6, 6))
HEART = "M0 10.5C-5 7-12 2-12-4C-12-11.5-3-13 0-6.5C3-13 12-11.5 12-4C12 2 5 7 0 10.5z"
LOCK = _box(-8.5, -2, 17, 13) + "M-5-2v-4a5 5 0 0 1 10 0v4M0 3v3"
PLAY = "M-5-8L9 0L-5 8z"
PORTRAIT = _box(-9, -11, 18, 22) + _ring(0, -3, 3.2) + "M-5.5 10q0-6 5.5-6t5.5 6"
RESTART = "M-9 3A9.5 9.5 0 1 0-7.5-5.5M-8.5-11v6h6"
SEND = "M-11-1L11-10L4 11L-1 2zM-1 2L11-10"
SHARE = "M0 3V-11M-5-6.5L0-11.5L5-6.5M-10 0V7q0 3 3 3H7q3 0 3-3V0"
SLIDERS = "M-11-6H1M8-6h3M-11 6h3M-1 6H11" + _ring(4.5, -6, 3.5) + _ring(-4.5, 6, 3.5)
SPARKLE = "M0-12Q1.5-1.5 12 0Q1.5 1.5 0 12Q-1.5 1.5-12 0Q-1.5-1.5 0-12z"
STAR = "M0-11L3.4-3.8L11.2-2.8L5.5 2.7L7 10.5L0 6.7L-7 10.5L-5.5 2.7L-11.2-2.8L-3.4-3.8z"
SWAP = "M-10-5H10M5-10l5 5-5 5M10 6H-10M-5 1l-5 5 5 5"


def outlined(symbol, x, y, size, colour, weight=2, **placement):
    """A symbol as a line drawing `size` wide, centred on (x, y)."""
    return placed(x, y, stroke(symbol, colour, weight), scale=size / 24, **placement)


def solid(symbol, x, y, size, colour, **placement):
    """A closed symbol, filled."""
    return placed(x, y, path(symbol, colour), scale=size / 24, **placement)
