"""The settings tab's banners for five other Quillmoor titles.

Each illustration is drawn about the origin, which lies in the middle of the banner's right end.
"""

from palette import BLUSH, CORAL, DEEP, EMBER, FOAM, GLASS, GOLD, INK, LAGOON, PAPER, SEA, WHITE, mix
from svg import circle, clipped, document, ellipse, path, placed, rect, stroke

from .shapes import NARROWEST, PANEL_RADIUS
from .symbols import SPARKLE, solid
from .words import Phrase, lettering, localized

WIDTH, HEIGHT = 592, 176  # as drawn
# The screen makes the last picture this wide, and the others as wide as itself: their margins even that out.
SHOWN_WIDTH = 512
NIGHT, MOSS, PLUM = "#232c55", "#3f7a55", "#5a3558"


def _night_train():
    cars = [placed(x, 0, rect(0, 2, 74, 36, CORAL, 7), rect(-2, -2, 78, 8, PAPER, 4),
                   [rect(left, 12, 14, 13, GOLD, 3) for left in (9, 30, 51)]) for x in (-84, -4, 76)]
    arches = "M-110 90V40H130V90" + "h-8v-14a22 22 0 0 0-44 0v14h-8" * 4 + "z"
    stars = [solid(SPARKLE, x, y, size, PAPER)
             for x, y, size in ((-60, -52, 14), (-24, -24, 8), (92, -58, 9))]
    hill = path("M-200 90Q-150 84-124 44Q-112 30-98 44Q-84 70-60 90z", mix(NIGHT, GLASS, 0.16))
    return [circle(30, -36, 34, mix(GOLD, PAPER, 0.5)), circle(16, -44, 30, NIGHT), stars,
            path(arches, mix(NIGHT, GLASS, 0.3)), hill, cars]


def _tide_pool():
    arms = [placed(0, 0, path("M-8 0Q-5-28 0-28T8 0z", CORAL), rotate=72 * arm) for arm in range(5)]
    fish = [path("M14 0l16-11v22z", GOLD), ellipse(0, 0, 20, 12, GOLD), circle(-10, -2, 2.2, INK)]
    weed = [stroke(f"M{x} 90q-14-22 0-42t0-{height}", MOSS, 7)
            for x, height in ((72, 50), (90, 34), (-66, 22))]
    return [circle(30, 20, 124, GLASS), circle(30, 30, 92, LAGOON), weed,
            placed(0, 46, arms, circle(0, 0, 9, CORAL), rotate=14), placed(26, -16, fish),
            [circle(x, y, radius, WHITE, opacity=0.8) for x, y, radius in ((-6, -34, 4), (-14, -52, 6))]]


def _cat_detective():
    eyes = [[ellipse(x, 10, 10, 8, GOLD), ellipse(x, 10, 2.5, 7, INK)] for x in (-19, 19)]
    return [circle(14, 6, 78, mix(PLUM, GOLD, 0.75)),
            placed(14, 0, path("M-50 90Q-46 36 0 36T50 90z", INK), ellipse(0, 12, 48, 38, INK),
                   path("M-46 4L-44-46L-12-22zM46 4L44-46L12-22z", INK), eyes, path("M-4 24h8l-4 5z", BLUSH),
                   circle(19, 10, 16, "none", stroke=PAPER, stroke_width=2.5),
                   stroke("M34 16q14 26 2 52M-28 28l-32-2M-28 33l-28 8", PAPER, 1.4),
                   path("M0 60l-18-9v18zM0 60l18-9v18z", CORAL))]


def _quince_tree():
    crown = [circle(x, y, radius, MOSS)
             for x, y, radius in ((-30, -4, 36), (14, -28, 42), (52, 2, 34), (10, 8, 32))]
    fruit = [[circle(x, y, 9, GOLD), circle(x, y - 7, 5.5, GOLD)]
             for x, y in ((-36, 0), (-4, -36), (34, -30), (56, 10), (10, 6))]
    return [ellipse(20, 104, 130, 40, mix(MOSS, GOLD, 0.4)), stroke("M12 72V20M12 50l22-22", "#7a5238", 12),
            crown, fruit]


def _teapot():
    return [circle(14, 8, 80, mix(BLUSH, CORAL, 0.3)), stroke("M-16-4C-22-58 62-58 56-4", "#7a5238", 6),
            path("M-22 36Q-52 30-60-4l12-3Q-40 12-22 12z", SEA), ellipse(20, 24, 50, 40, SEA),
            ellipse(20, -13, 26, 7, DEEP), circle(20, -22, 6, DEEP), rect(-8, 58, 56, 8, DEEP, 3),
            [circle(x, 26, 5, FOAM) for x in (-6, 11, 28, 45)], stroke("M-56-18q-9-11 0-21t0-21", WHITE, 4)]


def _banner(picture_width, ground, colour, illustration, title, tagline):
    outline = rect(0, 0, WIDTH, HEIGHT, ground, PANEL_RADIUS)
    left, quiet, scale = 28, mix(colour, ground, 0.2), SHOWN_WIDTH / WIDTH
    parts = [outline, clipped("banner", outline, placed(WIDTH - 112, HEIGHT / 2, illustration())),
             lettering(left, 38, Phrase("QUILLMOOR"), 14, quiet, anchor="start", letter_spacing=3),
             lettering(left, 84, title, 34, colour, anchor="start", face="Serif"),
             lettering(left, 131, tagline, 19, quiet, anchor="start", weight="normal")]
    return document(picture_width, round(HEIGHT * scale),
                    placed((picture_width - SHOWN_WIDTH) / 2, 0, parts, scale=scale))


def pictures():
    yield from localized("other/app_ads.png", _banner, NARROWEST, NIGHT, PAPER, _night_train)
    yield from localized("other/app_ads2.png", _banner, NARROWEST, FOAM, DEEP, _tide_pool)
    yield from localized("other/app_ads4.png", _banner, NARROWEST, PLUM, PAPER, _cat_detective)
    yield from localized("other/app_quince.png", _banner, SHOWN_WIDTH, mix(GOLD, PAPER, 0.65), DEEP,
                         _quince_tree)
    # Shown to Japanese players only, and never looked up by language.
    yield "Ads/img.png", _banner(NARROWEST, BLUSH, mix(EMBER, INK, 0.55), _teapot,
                                 Phrase("雨やどり茶房", "ja"), Phrase("一杯のお茶と、ひとつの物語。", "ja"))
