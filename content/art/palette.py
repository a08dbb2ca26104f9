"""The messenger's colours: deep sea, warm paper, a coral accent and the glazes of the sea wall's tiles."""

INK = "#0f2b36"
DEEP = "#14434f"
SEA = "#1d6a73"
LAGOON = "#3a9c9b"
GLASS = "#9ad3c8"
FOAM = "#dcf0e9"

WHITE = "#ffffff"
PAPER = "#fcf9f2"
SAND = "#f1eadb"
GROUT = "#ded5c2"
STONE = "#8b9694"

CORAL = "#f0705c"
EMBER = "#cf503f"
BLUSH = "#fddccf"
GOLD = "#f2bb57"


def mix(first, second, amount):
    """The "#rrggbb" colour that lies `amount` (0 to 1) of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()
