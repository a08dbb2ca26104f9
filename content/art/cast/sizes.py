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

# Portraits and gifts. Screens crop them, so faces keep within x 130..770 and y 300..1050. At 3:4 the gift screen
# shows only y 0..1024, under a header down to y 100 and a footer with the page dots from y 820: a gift, and the
# hands that give or hold it, stay between the two.
FULL_SCREEN = (900, 1792)
