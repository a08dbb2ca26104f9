"""The size of each kind of picture, in design units."""

TALK_ICON = (96, 96)
PROFILE_ICON = (140, 140)
CARD_WALL = (560, 260)
CHAT_WALL = (720, 1494)
MAIL_ICON = (80, 80)
MAIL_NOTICE_ICON = (96, 96)
MAIL_HEADER = (560, 180)
CARD_CORNER = 20

# The album's rows are one picture apart on a short screen, so a tile stands at the bottom of its picture and
# leaves the top clear for the names of the row above. Any higher, and a tablet's last row meets the footer.
ALBUM_TILE = (136, 148)
ALBUM_TILE_SIDE = 122

# Portraits and gifts. Screens crop them, so faces and gifts keep within x 130..770 and y 300..1050.
FULL_SCREEN = (900, 1792)
