"""Lettering, and the pictures that exist once for each language."""

import tomllib
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from svg import text

WORDS_FILE = Path(__file__).resolve().parents[2] / "text" / "pictures.toml"
FONT_REGIONS = {"ja": "JP", "sh": "SC", "zh": "TC", "en": "JP"}
LANGUAGE_NAMES = {"ja": "日本語", "sh": "简体中文", "zh": "繁體中文", "en": "English"}  # in menu order
BASELINE_DROP = 0.37  # from the visual middle of a line to its baseline, in font sizes


@dataclass(frozen=True)
class Phrase:
    """Words, and the language whose letter forms they take."""

    words: str
    language: str = "en"


def lettering(x, y, phrase, size, colour, anchor="middle", weight="bold", face="Sans", **attributes):
    """One line of text, centred vertically on y."""
    family = f"Noto {face} CJK {FONT_REGIONS[phrase.language]}"
    return text(x, y + size * BASELINE_DROP, phrase.words, size, colour, font_family=family,
                font_weight=weight, text_anchor=anchor, **attributes)


@cache
def _tables():
    return tomllib.loads(WORDS_FILE.read_text(encoding="utf-8"))


def localized(path, draw, *arguments):
    """Yields `draw(*arguments, **phrases)` in every language, the phrases named as in the path's table."""
    table = _tables()[path]
    if "words_of" in table:
        table = _tables()[table["words_of"]]
    for language in FONT_REGIONS:
        phrases = {name: Phrase(versions[language], language) for name, versions in table.items()}
        yield f"{language}/{path}", draw(*arguments, **phrases)
