#!/usr/bin/env python3
"""Renders the game's pictures into ASSETS_DIR/artworks/, at one pixel per design unit.

The pictures come from the packages `interface` and `cast`, whose `pictures()` yield (path, SVG text).
A picture is rendered again only when its SVG text has changed.
"""

import argparse
import hashlib
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from itertools import chain
from pathlib import Path

import cast
import interface

DIGESTS_FILE = ".artwork-digests.json"


def collect_drawings():
    """The SVG text of every picture, by path."""
    drawings = {}
    for name, drawing in chain(interface.pictures(), cast.pictures()):
        if name in drawings:
            sys.exit(f"{name} is drawn twice")
        drawings[name] = drawing
    return drawings


def digest_of(drawing):
    return hashlib.sha256(drawing.encode()).hexdigest()


def read_digests(file):
    """What the last run rendered; nothing if its record is missing or damaged."""
    try:
        return json.loads(file.read_text())
    except (FileNotFoundError, ValueError):
        return {}


def render(drawing, target):
    """Writes PNG data, also under a ".jpg" name: the game's loader recognises a format by content."""
    result = subprocess.run(["rsvg-convert", "--format=png"], input=drawing.encode(), capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{target}: {result.stderr.decode().strip()}")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(result.stdout)


def remove_stale(artworks, drawings):
    for file in list(artworks.rglob("*")):
        if file.is_file() and file.relative_to(artworks).as_posix() not in drawings:
            file.unlink()


def build(assets, filters, jobs):
    """Brings the pictures up to date and returns how many were rendered."""
    artworks, digests_file = assets / "artworks", assets / DIGESTS_FILE
    artworks.mkdir(parents=True, exist_ok=True)
    drawings = collect_drawings()
    remove_stale(artworks, drawings)

    recorded = read_digests(digests_file)
    digests = {name: digest_of(drawing) for name, drawing in drawings.items()}
    current = {name: digest for name, digest in digests.items()
               if recorded.get(name) == digest and (artworks / name).exists()}
    due = [name for name in drawings
           if name not in current and (not filters or any(word in name for word in filters))]

    # Recorded before rendering too, so that an interrupted run leaves no half-written file marked current.
    digests_file.write_text(json.dumps(current))
    with ThreadPoolExecutor(jobs) as pool:
        list(pool.map(lambda name: render(drawings[name], artworks / name), due))
    digests_file.write_text(json.dumps(current | {name: digests[name] for name in due}))
    return len(due)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, metavar="ASSETS_DIR")
    parser.add_argument("filters", nargs="*", metavar="FILTER", help="render only paths containing one")
    parser.add_argument("-j", "--jobs", type=int, default=4, help="pictures rendered at once (default 4)")
    options = parser.parse_args()
    print(f"Rendered {build(options.assets, options.filters, options.jobs)} pictures")


if __name__ == "__main__":
    main()
