"""The text keys and pictures that the content defines, against those that the game's sources name.

The game puts many names together, so this goes by their stems. That every finished name exists is left to
the tests that play: they fail on a missing picture, and on a key that shows in place of its text.
"""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "content"), str(ROOT / "content" / "art")]

import build_art
import build_texts

LITERAL = re.compile(r'''//.*|'(?:\\.|[^'])'|"((?:\\.|[^"\\\n])*)"''')
TEXT_KEY = re.compile(r"(TEXT|URL|LINK|IMAGE|GENDER)_.+|.+_(TAG|MSG|WARNING)(_\d)?")
PICTURE = re.compile(r".+/.+\.(png|jpg)")
CONVERSIONS = {"%s": r"\w*", "%d": r"\d+", "%c": "[FM]"}
# What the game appends to a stem: a route, a number, a button's state, a kind.
ENDINGS = r"(_[FM]|_?\d+|_on|_off|_MSG)*(\.png)?"


def literals():
    """The string literals of the game's sources, apart from those in comments."""
    found = set()
    for path in (ROOT / "src").rglob("*"):
        if path.suffix in (".h", ".cpp") and "engine" not in path.relative_to(ROOT).parts:
            found.update(LITERAL.findall(path.read_text(encoding="utf-8")))
    return {literal.removeprefix("artworks/") for literal in found if re.match(r"\w\w", literal)}


def pattern_of(literal):
    pieces = re.split("(%.)", literal)
    return re.compile("".join(CONVERSIONS.get(piece, re.escape(piece)) for piece in pieces) + ENDINGS)


class NamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.texts = build_texts.read_content(ROOT / "content")
        cls.drawn = set(build_art.collect_drawings())
        cls.patterns = {literal: pattern_of(literal) for literal in literals()}

    def test_whatever_the_game_names_is_defined(self):
        defined = self.texts.keys() | self.drawn
        undefined = [literal for literal, pattern in self.patterns.items()
                     if (TEXT_KEY.fullmatch(literal) or PICTURE.fullmatch(literal))
                     and not any(map(pattern.fullmatch, defined))]
        self.assertEqual(undefined, [])

    def test_whatever_is_defined_is_named_by_the_game_or_by_a_text(self):
        mapped = {text for versions in self.texts.values() if isinstance(versions, dict)
                  for text in versions.values() if isinstance(text, str)}
        unused = [name for name in sorted(self.texts.keys() | (self.drawn - mapped))
                  if not any(pattern.fullmatch(name) for pattern in self.patterns.values())]
        self.assertEqual(unused, [])
