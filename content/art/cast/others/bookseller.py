"""The old owner of the second-hand bookshop, who only ever writes by mail."""

from ..face import ANGULAR, SOFT, WARM, Face, Mood, skin_line, spectacles
from ..figure import MAN, Look, Outfit, shirt_collar
from ..hair import Hair, paired
from ..pen import WHITE, both_sides, cel, flat, line, shaded, stroke, symmetric
from ..women import shiori

COLOUR, DEEP = "#b89a6a", shiori.DEEP
WALL_CENTRE = shiori.WALL_CENTRE
setting = shiori.setting
SNOW, TWEED = "#f0ecec", "#7a6a54"

FLAT_CAP = [cel("-114,-60* -130,-116 -70,-168 40,-174 126,-124 114,-60* 0,-84", TWEED,
                [line([(x, -180), (x * 1.2, -60)], shaded(TWEED), 3) for x in range(-100, 101, 25)]),
            cel("-112,-62* 0,-102 112,-62* 0,-66", shaded(TWEED), depth=0)]
HAIR = Hair(SNOW, front=paired(34, "90,-90 110,-40 104,10"), worn=FLAT_CAP)

BEARD = [cel(symmetric("0,76* 50,66 96,30* 92,110 52,176 0,206*"), SNOW,
             [stroke([(x, 116), (x * 0.7, 176)], shaded(SNOW), 4) for x in (-40, 0, 40)]),
         both_sides(flat("0,62* 30,60 58,90* 24,82", WHITE), stroke("80,4 90,12 92,22", skin_line(WARM), 2))]
FACE = Face(ANGULAR, WARM, "#6a5a4a", 11, -3, brow=12, marks=BEARD,
            glasses=spectacles("16,12* 84,12* 72,36 50,42 28,36", "#b8862c"), brow_shape=SOFT, age=1,
            cheekbones=0.5)
OUTFIT = Outfit("#5a6a5c", "#4a4038", over=shirt_collar("#f4ecd8", MAN))
LOOK = Look(MAN, FACE, HAIR, OUTFIT)
MOOD = Mood("laughing", "smile", brows=4)
