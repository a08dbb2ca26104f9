#!/usr/bin/env python3
"""Builds the four localized text documents from the story and the interface texts.

The sources keep the languages side by side (see story/README.md); the game loads one document per
language. Anything missing or miscounted stops the build with one line that names the file and the entry.
"""

import argparse
import json
import sys
import tomllib
from contextlib import contextmanager
from pathlib import Path
from typing import NamedTuple

LANGUAGES = ("ja", "sh", "zh", "en")
ANSWERS = ("warm", "hurtful", "neutral")  # in the order the game scores them
NAME_FIELDS = ("name", "talk_name", "friend_name")
PROFILE_KEYS = {
    "name": "NAME",
    "talk_name": "TALK_NAME",
    "friend_name": "FRIEND_NAME",
    "age": "OLD",
    "height": "HEIGHT",
    "job": "JOB",
    "blood": "BLOOD",
    "star": "STAR",
    "intro": "INTRO",
}


class Route(NamedTuple):
    folder: str
    letter: str  # in the story keys: the player's letter, not the contacts'
    message_counts: tuple
    mails: dict  # by contact; a mail is the order of its lines (L) and replies (R)


# In the order of the profile arrays. The counts must agree with the game's scenario tables.
ROUTES = (
    Route("men", "F", (20, 20, 20, 20, 20, 20, 20, 20, 20, 19),
          {1: ["LRLRL"], 5: ["LRLRL"], 9: ["LRLR", "LRL", "LR"]}),
    Route("women", "M", (20, 20, 20, 20, 19, 20, 21, 20, 20, 19),
          {3: ["LLRL"], 4: ["LRLRLR"], 6: ["LRLR"], 7: ["LRL"], 8: ["LRL"], 9: ["LRLRLRL", "LRL"]}),
)


class ContentError(Exception):
    """A fault in the sources, worded for their author."""


@contextmanager
def within(place):
    """Puts `place` in front of any fault found inside the block."""
    try:
        yield
    except ContentError as error:
        raise ContentError(f"{place}: {error}") from None


def load(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise ContentError(error) from None


def check_fields(table, required, optional=()):
    if not isinstance(table, dict):
        raise ContentError(f"expected a table of {', '.join(required)}")
    for field in table:
        if field not in required and field not in optional:
            raise ContentError(f"unknown field {field}")
    for field in required:
        if field not in table:
            raise ContentError(f"{field} is missing")


def entries(table, field, count):
    """The array of tables `field`, which must hold `count` of them."""
    found = table.get(field, [])
    if not isinstance(found, list) or len(found) != count:
        raise ContentError(f"expected {count} of [[{field}]]")
    return found


def shape(value):
    """None for a text, and a list of shapes for an array."""
    if isinstance(value, list) and value:
        return [shape(item) for item in value]
    if not isinstance(value, str) or not value.strip():
        raise ContentError("empty, or not a text")
    return None


def translated(table, field, arrays=False):
    """`table[field]`, checked to hold every language and nothing else."""
    text = table[field]
    with within(field):
        check_fields(text, LANGUAGES)
        expected = None
        for language in LANGUAGES:
            with within(language):
                found = shape(text[language])
                if arrays and language == LANGUAGES[0]:
                    expected = found
                if found != expected:
                    raise ContentError("wrong number of texts")
    return text


def same_everywhere(text):
    return dict.fromkeys(LANGUAGES, text)


def read_profile(profile):
    with within("profile"):
        check_fields(profile, PROFILE_KEYS)
        return {field: translated(profile, field) for field in PROFILE_KEYS}


def read_messages(messages):
    """The messages' texts, and the answers to each but the last."""
    texts, answers = [], []
    for number, message in enumerate(messages):
        with within(f"message {number}"):
            choices = ANSWERS if number < len(messages) - 1 else ()
            check_fields(message, ("text", *choices))
            texts.append(translated(message, "text"))
            if choices:
                answers.append([translated(message, choice) for choice in choices])
    return texts, answers


def read_mails(mails, orders):
    """The lines and the replies of all of a contact's mails, each as one list."""
    lines, replies = [], []
    for number, (mail, order) in enumerate(zip(mails, orders)):
        with within(f"mail {number}"):
            check_fields(mail, ("exchange",))
            answered = [rest == "R" for rest in order.split("L")[1:]]
            for index, exchange in enumerate(entries(mail, "exchange", len(answered))):
                with within(f"exchange {index}"):
                    check_fields(exchange, ("line", "reply") if answered[index] else ("line",))
                    lines.append(translated(exchange, "line"))
                    if answered[index]:
                        replies.append(translated(exchange, "reply"))
    return lines, replies


def read_contact(path, route, number):
    """A contact's profile, and the story keys of their conversation."""
    contact = load(path)
    check_fields(contact, ("profile", "message"), optional=("mail",))
    suffix = f"{route.letter}_{number}"
    story = {}
    messages = entries(contact, "message", route.message_counts[number])
    story[f"QUESTION_{suffix}"], story[f"ANSWER_{suffix}"] = read_messages(messages)
    orders = route.mails.get(number, [])
    mails = entries(contact, "mail", len(orders))
    if mails:
        story[f"SPQUESTION_{suffix}"], story[f"SPANSWER_{suffix}"] = read_mails(mails, orders)
    return read_profile(contact["profile"]), story


def check_distinct_names(profile, others):
    """The game tells a mail's sender by name, and so does the player."""
    for other in others:
        for field in NAME_FIELDS:
            for language, name in profile[field].items():
                if name == other[field][language]:
                    raise ContentError(f"profile: {field}: {language}: another contact is called {name}")


def read_story(folder):
    texts = {key: [] for key in PROFILE_KEYS.values()}
    for route in ROUTES:
        profiles = []
        for number in range(len(route.message_counts)):
            pattern = f"{route.folder}/{number}-*.toml"
            paths = list(folder.glob(pattern))
            if len(paths) != 1:
                raise ContentError(f"{folder / pattern}: expected one file, found {len(paths)}")
            with within(paths[0]):
                profile, story = read_contact(paths[0], route, number)
                check_distinct_names(profile, profiles)
            profiles.append(profile)
            texts.update(story)
        for field, key in PROFILE_KEYS.items():
            texts[key].append([profile[field] for profile in profiles])
    return texts


def read_text(table, key):
    if isinstance(table[key], str):
        return same_everywhere(table[key])
    return translated(table, key, arrays=True)


def read_picture(table, path):
    """A picture that carries words is drawn once per language, into a folder named after it."""
    with within(path):
        words = table[path]
        if isinstance(words, dict) and "words_of" in words:
            words = table.get(words["words_of"])
        if not isinstance(words, dict) or not words:
            raise ContentError("expected a table of named texts")
        for name in words:
            translated(words, name, arrays=True)
    return {language: f"{language}/{path}" for language in LANGUAGES}


def read_content(content):
    """Every key's value: a table of the languages, or nested lists of such tables."""
    texts = read_story(content / "story")
    for path in sorted((content / "text").glob("*.toml")):
        read = read_picture if path.name == "pictures.toml" else read_text
        with within(path):
            table = load(path)
            for key in table:
                if key in texts:
                    raise ContentError(f"{key}: already defined in another file")
                texts[key] = read(table, key)
    return texts


def in_language(value, language):
    if isinstance(value, list):
        return [in_language(item, language) for item in value]
    return value[language]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder to write the documents into")
    parser.add_argument("content", type=Path, nargs="?", default=Path(__file__).parent,
                        help="the folder that holds story/ and text/ (default: this program's)")
    options = parser.parse_args()
    try:
        texts = read_content(options.content)
    except ContentError as error:
        sys.exit(str(error))
    options.assets.mkdir(parents=True, exist_ok=True)
    for language in LANGUAGES:
        document = {key: in_language(value, language) for key, value in texts.items()}
        path = options.assets / f"localized_{language}.json"
        path.write_text(json.dumps(document, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
