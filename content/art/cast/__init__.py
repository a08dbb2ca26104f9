"""The pictures of the twenty contacts and of the people who send mail.

Each person is a module that provides:

    LOOK, MOOD     how they look, and their usual expression
    COLOUR, DEEP   their own colour, and a dark one for the chat wall
    ICON           if given, the two colours behind their icons in place of pale shades of their own
    setting()      where they are found, without them; WALL_CENTRE is the y of its best strip
    portrait()     in that setting
    gift()         how their story ends
"""

import svg

from . import formats, sizes
from .men import go, haruto, itsuki, minato, rei, ritsu, shuji, sosuke, toru, yota
from .others import bookseller
from .women import akane, chitose, hana, kaho, kotone, mei, mio, rin, shiori, yukino

CONTACTS = {
    "F": (hana, rin, mei, yukino, akane, mio, chitose, shiori, kotone, kaho),
    "M": (minato, shuji, yota, rei, itsuki, ritsu, go, toru, sosuke, haruto),
}
MAIL_SENDERS = {
    "F": (hana, kaho, bookseller, chitose),
    "M": (haruto, ritsu, minato, sosuke),
}

# The paths are the ones the game loads, misspellings included.
CONTACT_PICTURES = (
    ("talk/talk_icon/talk_icon_{}.png", sizes.TALK_ICON, formats.round_icon),
    ("profile/prplfile_icon/prpfile_icon_{}.png", sizes.PROFILE_ICON, formats.ringed_icon),
    ("present/Icon/present_icon_{}.png", sizes.ALBUM_TILE, formats.album_tile),
    ("profile/wall/profile_wall_{}.png", sizes.CARD_WALL, formats.card_wall),
    ("TL/TL_wallimages/profile_tl_bg_{}.png", sizes.CHAT_WALL, formats.chat_wall),
    ("massage_profile/massage_profile_{}.png", sizes.FULL_SCREEN, lambda person, _: person.portrait()),
    ("present/gift/massage_profile2_{}.png", sizes.FULL_SCREEN, lambda person, _: person.gift()),
)
SENDER_PICTURES = (
    ("mail/mail_icon_{}.png", sizes.MAIL_ICON, formats.round_icon),
    ("mail/tl_mail_icon_{}.png", sizes.MAIL_NOTICE_ICON, formats.round_icon),
    ("mail/mail_header_{}.png", sizes.MAIL_HEADER, formats.mail_header),
)


def _pictures_of(people, kinds, number_format):
    for letter, route in people.items():
        for number, person in enumerate(route, start=1):
            for path, size, draw in kinds:
                yield path.format(f"{letter}_{number:{number_format}}"), svg.document(*size,
                                                                                      draw(person, size))


def pictures():
    """Yields (path, SVG text) for every picture of a person."""
    yield from _pictures_of(CONTACTS, CONTACT_PICTURES, "02d")
    yield from _pictures_of(MAIL_SENDERS, SENDER_PICTURES, "d")
