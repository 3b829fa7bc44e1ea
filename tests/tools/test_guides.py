"""The figures that the README and docs/levels.md give of the game against the files that make it.

The rates of the table of win rates come from play (tools/level-report rates); everything else in a row comes from the
level file, and is checked here.
"""

import json
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from levelkit import guide  # noqa: E402

NUMBERS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
           "seventeen eighteen nineteen twenty").split()


def text(path):
    return (ROOT / path).read_text(encoding="utf-8")


def levels():
    return {int(path.stem): path.read_text(encoding="utf-8") for path in sorted((ROOT / "assets/levels").iterdir())}


def count(word):
    return int(word) if word.isdigit() else NUMBERS.index(word) if word in NUMBERS else None


class Figures(unittest.TestCase):
    longMessage = False  # the message names the place; the values would bury it

    def test_the_readme_counts_what_ships(self):
        found = re.search(r"(\w+) levels, (\w+) rooms, (\w+) languages", text("README.md"))
        self.assertTrue(found, 'README.md no longer says "… levels, … rooms, … languages"')
        shipped = {
            "levels": (len(levels()), "assets/levels/"),
            "rooms": (len(json.loads(text("assets/rooms/rooms.json"))["rooms"]), "assets/rooms/rooms.json"),
            "languages": (sum(path.is_dir() for path in (ROOT / "assets/text").iterdir()), "assets/text/"),
        }
        for word, (what, (number, source)) in zip(found.groups(), shipped.items()):
            with self.subTest(what=what):
                self.assertEqual(count(word), number, f'README.md says "{word} {what}", and {source} holds {number}')

    def test_the_language_guide_counts_the_languages(self):
        found = re.search(r"The game speaks (\w+) languages", text("docs/languages.md"))
        number = sum(path.is_dir() for path in (ROOT / "assets/text").iterdir())
        self.assertTrue(found and count(found[1]) == number,
                        f"docs/languages.md does not say that the game speaks the {number} languages of assets/text/")

    def test_the_table_of_win_rates_lists_every_level_as_its_file_makes_it(self):
        rows = guide.table_rows(text("docs/levels.md"))
        files = levels()
        lacking, extra = sorted(files.keys() - rows.keys()), sorted(rows.keys() - files.keys())
        self.assertFalse(lacking or extra,
                         f"the table of win rates in docs/levels.md lacks the levels {lacking} and has {extra}, which "
                         "assets/levels/ does not hold: run tools/level-report rates")
        for level, row in rows.items():
            with self.subTest(level=level):
                head = guide.row_head(level, files[level])
                self.assertRegex(row, rf"^{re.escape(head)} \d+% \|$",
                                 f"docs/levels.md has level {level} as\n  {row}\nand its file makes it\n  {head} …%\n"
                                 "run tools/level-report rates, or mend the row and its rate")


if __name__ == "__main__":
    unittest.main()
