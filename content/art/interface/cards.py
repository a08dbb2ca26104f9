"""The profile card: its frame and buttons, and the player's own icons and walls."""

from palette import DEEP, GROUT, INK, SAND, SEA, WHITE
from svg import circle, clipped, document, group, placed, rect

from . import symbols
from .harbour import harbour
from .player import figure
from .shapes import BLACKOUT, PANEL_RADIUS, panel, plain, rounded
from .symbols import outlined
from .words import lettering, localized

WIDTH = 560
WALL_HEIGHT = 260
HEIGHT = 2 * (WALL_HEIGHT + 56)  # the wall stands 56 above the middle and ends on the top edge
TRAY_HEIGHT = 102  # hangs from 215 below the middle
TRAY_HEADROOM = 12  # left clear for the last row of facts
BUTTON_WIDTH = 180
ICON_SIZE = 140
BUTTONS = {"switch2": symbols.SWAP, "profile": symbols.PORTRAIT, "twitter": symbols.SHARE,
           "retry": symbols.RESTART}


def _tray():
    return document(WIDTH, TRAY_HEIGHT, rounded(0, TRAY_HEADROOM, WIDTH, TRAY_HEIGHT - TRAY_HEADROOM,
                                                (0, 0, PANEL_RADIUS, PANEL_RADIUS), SAND))


def _button(symbol, held, label):
    middle = BUTTON_WIDTH / 2
    return document(BUTTON_WIDTH, TRAY_HEIGHT, held and rect(2, 18, BUTTON_WIDTH - 4, 78, GROUT, 16),
                    outlined(symbol, middle, 43, 30, SEA), lettering(middle, 78, label, 18, DEEP))


def _close_button():
    return document(72, 72, circle(36, 36, 22, SAND), outlined(symbols.CLOSE, 36, 36, 26, DEEP, 2.6))


def _player_icon(letter):
    middle = ICON_SIZE / 2
    return document(ICON_SIZE, ICON_SIZE, circle(middle, middle, middle, WHITE),
                    figure(letter, middle, middle, middle - 5))


def _player_wall(mirrored):
    """The view from the player's flat."""
    scale = 0.7
    view = placed(0, 0, harbour(round(WIDTH / scale), round(WALL_HEIGHT / scale), 270), scale=scale)
    outline = rounded(0, 0, WIDTH, WALL_HEIGHT, (PANEL_RADIUS, PANEL_RADIUS, 0, 0), INK)
    flip = f"matrix(-1 0 0 1 {WIDTH} 0)" if mirrored else None
    return document(WIDTH, WALL_HEIGHT, clipped("wall", outline, group(view, transform=flip)))


def pictures():
    yield "profile/bg_blackout.png", plain(BLACKOUT, opacity=0.76)
    yield "profile/prpfile_frame_01.png", panel(WIDTH, HEIGHT)
    yield "profile/wall/profile_frame_02.png", _tray()
    yield "profile/prpfile_close.png", _close_button()
    for name, symbol in BUTTONS.items():
        yield from localized(f"profile/btn_{name}_off.png", _button, symbol, False)
        yield from localized(f"profile/btn_{name}_on.png", _button, symbol, True)
    for letter in "FM":
        yield f"profile/prpfile_icon_{letter}_player.png", _player_icon(letter)
        yield f"profile/wall/profile_wall_player_{letter}.png", _player_wall(mirrored=letter == "F")
