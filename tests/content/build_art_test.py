"""The picture generator: what it renders again, and that every worded picture exists in every language."""

import sys
import tempfile
import tomllib
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content" / "art"))

import build_art
import interface
from interface.shapes import plain
from interface.words import FONT_REGIONS, WORDS_FILE


class BuildArtTest(unittest.TestCase):
    def setUp(self):
        self.assets = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.artworks = self.assets / "artworks"

    def build(self, drawings, *filters):
        with mock.patch.object(build_art, "collect_drawings", return_value=drawings):
            return build_art.build(self.assets, filters, jobs=1)

    def test_renders_only_what_changed_or_went_missing_and_removes_the_stale(self):
        drawings = {"a.png": plain("red"), "b/b.jpg": plain("red"), "c.png": plain("red")}
        self.assertEqual(self.build(drawings), 3)
        self.assertEqual(self.build(drawings), 0)

        (self.artworks / "b/b.jpg").unlink()
        self.assertEqual(self.build({"a.png": plain("blue"), "b/b.jpg": plain("red")}), 2)
        self.assertEqual(sorted(file.name for file in self.artworks.rglob("*.*")), ["a.png", "b.jpg"])

    def test_a_filtered_or_failed_run_leaves_the_rest_due(self):
        self.build({"a.png": plain("red"), "b.png": plain("red")})
        changed = {"a.png": plain("blue"), "b.png": plain("blue")}
        self.assertEqual(self.build(changed, "a."), 1)
        with self.assertRaisesRegex(SystemExit, "b.png"):
            self.build(changed | {"b.png": "<svg"})
        self.assertEqual(self.build(changed), 1)

    def test_every_path_that_the_documents_map_is_drawn(self):
        tables = tomllib.loads(WORDS_FILE.read_text(encoding="utf-8"))
        mapped = {f"{language}/{path}" for language in FONT_REGIONS for path in tables}
        self.assertEqual(mapped - dict(interface.pictures()).keys(), set())
