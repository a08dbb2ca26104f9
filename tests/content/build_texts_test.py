"""Runs the text builder on a made-up story, whole and then broken in one place at a time."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path.insert(0, str(CONTENT))

from build_texts import ANSWERS, LANGUAGES, PROFILE_KEYS, ROUTES


def text(field, words):
    return "".join(f'{field}.{language} = "{words} {language}"\n' for language in LANGUAGES)


def contact(route, number):
    source = "[profile]\n" + "".join(text(field, f"{route.folder} {number} {field}") for field in PROFILE_KEYS)
    count = route.message_counts[number]
    for index in range(count):
        fields = ("text", *ANSWERS) if index < count - 1 else ("text",)
        source += "[[message]]\n" + "".join(text(field, f"{field} {index}") for field in fields)
    for index, order in enumerate(route.mails.get(number, [])):
        source += "[[mail]]\n"
        for place, item in enumerate(order):
            words = f"mail {index}.{place}"
            source += "[[mail.exchange]]\n" + text("line", words) if item == "L" else text("reply", words)
    return source


def sources():
    files = {f"story/{route.folder}/{n}-x.toml": contact(route, n) for route in ROUTES for n in range(10)}
    files["text/a.toml"] = 'FONT = "sans.ttf"\n' + text("YES", "yes")
    files["text/b.toml"] = 'DAYS = { ja = ["月", "火"], sh = ["一", "二"], zh = ["一", "二"], en = ["Mo", "Tu"] }'
    files["text/pictures.toml"] = '["footer/talk.png"]\n' + text("caption", "talk")
    return files


def build(files):
    """The finished process, and the documents it wrote by language."""
    with tempfile.TemporaryDirectory() as scratch:
        content, assets = Path(scratch, "content"), Path(scratch, "assets")
        for name, source in files.items():
            (content / name).parent.mkdir(parents=True, exist_ok=True)
            (content / name).write_text(source, encoding="utf-8")
        process = subprocess.run([sys.executable, CONTENT / "build_texts.py", assets, content],
                                 capture_output=True, text=True)
        return process, {path.stem[-2:]: json.loads(path.read_bytes()) for path in assets.glob("*.json")}


class BuildTexts(unittest.TestCase):
    def test_puts_each_text_where_the_game_looks_for_it(self):
        process, documents = build(sources())
        self.assertEqual(process.returncode, 0, process.stderr)
        self.assertEqual(set(documents), {"ja", "sh", "zh", "en"})
        english = documents["en"]
        self.assertEqual(english["OLD"][1][4], "women 4 age en")
        self.assertEqual(documents["zh"]["NAME"][0][9], "men 9 name zh")
        self.assertEqual([len(english[key]) for key in ("QUESTION_M_6", "ANSWER_M_6", "QUESTION_F_6")], [21, 20, 20])
        self.assertEqual(english["ANSWER_F_0"][2], ["warm 2 en", "hurtful 2 en", "neutral 2 en"])
        self.assertEqual(english["SPANSWER_M_3"], ["mail 0.2 en"])
        self.assertEqual(english["SPANSWER_F_9"], ["mail 0.1 en", "mail 0.3 en", "mail 1.1 en", "mail 2.1 en"])
        self.assertEqual(len(english["SPQUESTION_M_9"]), 6)
        self.assertEqual([english[key] for key in ("FONT", "YES", "DAYS")], ["sans.ttf", "yes en", ["Mo", "Tu"]])
        self.assertEqual(documents["sh"]["footer/talk.png"], "sh/footer/talk.png")

    def test_names_the_file_and_the_entry_of_a_fault(self):
        woman = "story/women/3-x.toml"
        cases = [  # file, what is replaced (None: the file is left out), by what, the complaint
            (woman, 'warm.zh = "warm 5 zh"\n', "", "message 5: warm: zh is missing"),
            (woman, '"text 7 sh"', '" "', "message 7: text: sh: empty"),
            (woman, '"text 7 en"', '["a", "b"]', "message 7: text: en: wrong number"),
            (woman, "hurtful.ja", "hurtfull.ja", "message 0: unknown field hurtfull"),
            (woman, text("neutral", "neutral 18"), "", "message 18: neutral is missing"),
            (woman, "[[mail]]", text("warm", "extra") + "[[mail]]", "message 19: unknown field warm"),
            (woman, "[[message]]\n" + text("text", "text 19"), "", "expected 20 of [[message]]"),
            (woman, "[[mail]]", "[[mail]]\n[[mail]]", "expected 1 of [[mail]]"),
            (woman, text("reply", "mail 0.2"), "", "mail 0: exchange 1: reply is missing"),
            (woman, "women 3 talk_name en", "women 1 talk_name en", "profile: talk_name: en: another contact"),
            (woman, "[profile]", "[profile", "line 1"),
            (woman, None, None, "expected one file, found 0"),
            ("text/b.toml", "DAYS", "YES", "YES: already defined"),
            ("text/b.toml", ', "Tu"', "", "DAYS: en: wrong number"),
            ("text/pictures.toml", "caption.en", "caption.eng", "footer/talk.png: caption: unknown field eng"),
        ]
        for name, old, new, complaint in cases:
            with self.subTest(complaint):
                files = sources()
                source = files.pop(name)
                if old is not None:
                    files[name] = source.replace(old, new, 1)
                process, documents = build(files)
                self.assertNotEqual(process.returncode, 0)
                self.assertEqual(documents, {})
                (line,) = process.stderr.splitlines()
                self.assertIn(name if name in files else name.replace("-x", "-*"), line)
                self.assertIn(complaint, line)


if __name__ == "__main__":
    unittest.main()
