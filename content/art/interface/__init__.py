"""Every picture that shows no member of the cast, one module for each screen.

The screens take their measures from these pictures, so a size here is a layout decision; where a size is
forced, a comment says by what. Text colours are fixed by the game: the pictures supply the contrast.
"""

from . import albums, cards, chat, dialogs, hearts, home, mail, opening, promotions, settings

SCREENS = (opening, home, chat, hearts, mail, cards, dialogs, albums, settings, promotions)


def pictures():
    """Yields (path, SVG text)."""
    for screen in SCREENS:
        yield from screen.pictures()
