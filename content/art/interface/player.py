"""The player's two figures. They have no face: the story never gives the player one."""

from palette import BLUSH, CORAL, DEEP, FOAM, INK, LAGOON, PAPER, mix
from svg import circle, clipped, ellipse, path, placed

from .mosaic import rings

ACCENTS = {"F": CORAL, "M": LAGOON}
_GROUNDS = {"F": BLUSH, "M": FOAM}
_SKIN = "#f6d9c0"
_BACK_HAIR = {"F": "M-21-10C-23-40 23-40 21-10C21 2 27 10 23 18Q0 26-23 18C-27 10-21 2-21-10z", "M": ""}
_FRINGES = {"F": "M-18-7C-21-36 21-36 18-7Q9-11 4-21Q-4-10-18-7z",
            "M": "M-16-5C-24-22-16-31-8-32Q2-38 15-32L13-30C22-26 20-14 16-5L13-17Q0-14-9-20Q-14-15-16-5z"}


def figure(letter, x, y, radius):
    """The woman ("F") or the man ("M") on a round ground."""
    accent, ground = ACCENTS[letter], _GROUNDS[letter]
    halo = rings(0, 0, (34, 44), 10, lambda _, chance: mix(ground, accent, chance.uniform(0.05, 0.3)))
    bust = [path(_BACK_HAIR[letter], DEEP), path("M-35 54C-35 28-22 22 0 20C22 22 35 28 35 54z", accent),
            path("M-6 4V21Q0 29 6 21V4z", mix(_SKIN, CORAL, 0.25)),
            path("M-7 18L0 28L-8 32L-13 22zM7 18L0 28L8 32L13 22z", PAPER),
            ellipse(0, -7, 16, 19, _SKIN), path(_FRINGES[letter], DEEP)]
    return placed(x, y, clipped("figure", circle(0, 0, 50, INK), circle(0, 0, 50, ground), halo, bust),
                  scale=radius / 50)
