#!/usr/bin/env python3
"""Makes a character's review sheets by playing the real game through `rehearse`.

    tools/review.py quorvel                 every sheet, into review/quorvel/
    tools/review.py quorvel hair random     only these

Needs build/rehearse (./test.sh builds it) and ImageMagick (Debian: imagemagick).
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from drivers import BUILD, ROOT, Rehearsal

PICKERS = ["nimbet", "quorvel", "lumbry", "kestrin", "dovrin", "harvo", "ulvo", "bexel"]
TABS = "hair_1 hair_2 eye_1 eye_2 lips skins dress_1 dress_2 dress_3 shoes socks accs backs".split()
JACKETS = {"dovrin": [3], "harvo": [1], "bexel": [1, 3], "ulvo": [5]}
SIX = range(1, 7)
DARK, PALE = 17, 12  # Palette entries.

# Parts of the window: width, height, left and top. The figure stands at x 550 in preview.
WINDOW = (1000, 600, 0, 0)
FIGURE = (300, 600, 400, 0)
BUST = (300, 400, 400, 0)
LEGS = (150, 180, 475, 400)
PANEL = (430, 600, 570, 0)


class Studio:
    """One running game, and the shots taken for the sheet in hand."""

    def __init__(self, name, game, scratch):
        self.name, self.ask, self.scratch = name, game.ask, scratch
        self.shots = []

    def tool(self, name):
        self.ask(f"tap Main_buttons/{name}")

    def choose(self, tab, *buttons):
        self.tool(tab)
        for button in buttons:
            self.ask(f"tap Border/{button}")

    def wear(self, layer, *items, tint=None):
        swatch = [f"{layer}_color_{tint}"] if tint else []
        self.choose(layer, *(f"but_{layer}_{item}" for item in items), *swatch)

    def pick(self):
        self.ask(f"tap picker_{PICKERS.index(self.name) + 1}")

    def begin(self):
        self.pick()
        self.ask("tap start")
        self.tool("del")
        self.choose("lips", "lips_color_30")

    def shoot(self, part, scale=1):
        file = self.scratch / f"{len(self.shots)}.png"
        self.ask(f"shot {file} {scale}")
        self.shots.append("{}[{}x{}+{}+{}]".format(file, *(round(n * scale) for n in part)))

    def pose(self, part=FIGURE, scale=1):
        self.tool("ok")
        self.shoot(part, scale)
        self.tool("for_back")

    def save(self, file, columns):
        rows = [self.shots[at : at + columns] for at in range(0, len(self.shots), columns)]
        layout = [word for row in rows for word in ("(", *row, "+repage", "+append", ")")]
        subprocess.run(["convert", *layout, "-append", file], check=True)
        self.shots = []


def each_alone(layer, part=FIGURE, scale=1):
    """Each item of a layer alone, in a row under a dark tint and a row under a pale one."""

    def sheet(studio):
        for tint in (DARK, PALE):
            for item in SIX:
                studio.tool("del")
                studio.wear(layer, item, tint=tint)
                studio.pose(part, scale)
        return 6

    return sheet


def shoes_and_socks(studio):
    for socks in range(1, 5):
        for shoes in SIX:
            studio.wear("socks", socks, tint=19)
            studio.wear("shoes", shoes, tint=6)
            studio.pose(LEGS, 1.6)
    return 6


def hair(studio):
    """Every front style (across) with every back style (down); curls on in every other row."""
    for back in range(7, 13):
        studio.choose("hair_2", "hair_2_color_20" if back % 2 else "hair_2_del")
        for front in SIX:
            studio.choose("hair_1", f"hair_{front}", f"hair_{back}")
            studio.pose(BUST, 0.8)
    return 6


def curls(studio):
    """The twelve styles close up with their curls, in dark hair and in pale."""
    for main, curl in ((DARK, 32), (PALE, 25)):
        studio.choose("hair_2", f"hair_2_color_{curl}")
        for front in SIX:
            studio.choose("hair_1", f"hair_{front}", f"hair_{front + 6}", f"hair_1_color_{main}")
            studio.pose(BUST, 1.5)
    return 4


def pairs(studio):
    """Every top (across) with every skirt or pair of trousers (down), over each pair of shoes."""
    for skirt in SIX:
        for top in SIX:
            studio.tool("del")
            studio.wear("dress_1", skirt, tint=18)
            studio.wear("dress_2", top, tint=11)
            studio.wear("shoes", top, tint=6)
            studio.pose((300, 400, 400, 190), 0.8)
    return 6


def layers(studio):
    """The looks that only her layering allows, and then all six accessories at once."""
    looks = []
    for jacket in JACKETS.get(studio.name, []):
        tops = [top for top in SIX if top not in JACKETS[studio.name]]
        looks += [[(3, n), (2, jacket)] for n in SIX]
        looks += [[(1, n), (2, jacket), (2, tops[n % len(tops)])] for n in SIX]
    if studio.name == "nimbet":
        looks += [[(1, n), (2, n), (3, apron)] for apron in (3, 4) for n in SIX]
        looks += [[(3, bib), (2, n)] for bib in (5, 6) for n in SIX]
    for look in looks:
        studio.tool("del")
        for slot, item in look:
            studio.wear(f"dress_{slot}", item, tint=(18, 11, 30)[slot - 1])
        studio.pose((300, 400, 400, 190))
    for n in SIX:
        studio.tool("del")
        studio.wear("dress_3", n, tint=22)
        studio.choose("hair_1", f"hair_{n}", f"hair_{n + 6}")
        studio.wear("accs", *SIX, tint=31)
        studio.pose()
    return 6


def random(studio):
    for _ in range(20):
        studio.tool("shuffle")
        studio.pose(FIGURE, 0.8)
    return 7


def pages(studio):
    for tab in TABS:
        studio.tool(tab)
        studio.shoot(PANEL, 0.9)
    return 5


def screens(studio):
    """Start mode, editing, her signature look at zoom 3, and the preview."""
    studio.pick()
    studio.shoot(WINDOW)
    studio.ask("tap start")
    studio.shoot(WINDOW)
    studio.begin()
    for _ in range(5):
        studio.tool("plus")
    studio.shoot(WINDOW)
    studio.begin()
    studio.tool("shuffle")
    studio.pose(WINDOW)
    return 2


SHEETS = {
    "skirts": each_alone("dress_1"),
    "tops": each_alone("dress_2"),
    "dresses": each_alone("dress_3"),
    "shoes": each_alone("shoes", LEGS, 2),
    "accessories": each_alone("accs"),
    "socks": shoes_and_socks,
    **{sheet.__name__: sheet for sheet in (hair, curls, pairs, layers, random, pages, screens)},
}


def main(name="", *wanted):
    if name not in PICKERS or not set(wanted) <= set(SHEETS):
        sys.exit(f"{__doc__}\nCharacters: {' '.join(PICKERS)}\nSheets: {' '.join(SHEETS)}")
    if not (BUILD / "rehearse").exists() or not shutil.which("convert"):
        sys.exit(__doc__)

    folder = ROOT / "review" / name
    folder.mkdir(parents=True, exist_ok=True)
    with Rehearsal() as game, tempfile.TemporaryDirectory() as scratch:
        studio = Studio(name, game, Path(scratch))
        for sheet in wanted or SHEETS:
            studio.begin()
            columns = SHEETS[sheet](studio)
            studio.save(folder / f"{sheet}.png", columns)
            print(folder / f"{sheet}.png")


if __name__ == "__main__":
    main(*sys.argv[1:])
