"""The level files' compiler."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from levelkit.model import Mistake  # noqa: E402
from levelkit.rows import compile_level  # noqa: E402


def level(settings="", *rows):
    """A level whose picture ends with these rows; all else is gaps."""
    picture = [(row.split() + ["-"] * 9)[:9] for row in [""] * (9 - len(rows)) + list(rows)]
    return f"moves: 5\n{settings}\nboard:\n" + "\n".join(" ".join(row) for row in picture)


def cells(text):
    """The codes of the cells that exist, bottom row first."""
    return [code for code in compile_level(text, 1)[1]["board_data"].split(",") if code != "0"]


class Compiling(unittest.TestCase):
    def test_the_example_of_the_guide_compiles(self):
        example = re.search(r"```\n(.*?)```", (ROOT / "docs/levels.md").read_text(), re.S)[1]
        row, _ = compile_level(example, 12)
        self.assertEqual((row["gid"], row["move_count"], row["collect_data"]), (12, 24, "N1:20,O2:6,B:9"))

    def test_words_become_tokens(self):
        codes = {
            "y*+L+T2": "N3B:O1:B2",
            "?-+<+!": "N0H:DLL",
            "bag3": "R:O6.3.1",
            "num2:b": "O13.5:2",
            "D3:silver": "O8.S3.T1",
            "drink2:p": "O11.6.H2",
            "_+Uv<+=RBN01": "E:TN3:RBN01",
        }
        self.assertEqual(cells(level("generators: marked", " ".join(codes))), list(codes.values()))

    def test_generators_head_each_line_of_fall(self):
        rows = (".", "-", ". - < <")
        self.assertEqual(cells(level("", *rows)), ["R", "R:DL", "R:DL:G", "R:G"])
        self.assertEqual(cells(level("generators: all\nmix 0,2: r 1", *rows)), ["R:G", "R:DL", "R:DL:G", "R:GS"])

    def test_walls_belong_to_the_cell_below_or_to_the_left(self):
        self.assertEqual(cells(level("generators: marked", "Wv", ". W<")), ["R:WH:WV", "R", "R"])

    def test_rails_find_their_course_and_their_pictures(self):
        ring = cells(level("generators: marked", "R> Rv", "R^ R<"))
        self.assertEqual(ring, ["R:RAIL0108", "R:RAIL0007", "R:RAIL1105", "R:RAIL1006"])
        belt = cells(level("generators: marked", "R> R> R>"))
        self.assertEqual(belt, ["R:RAIL1001", "R:RAIL2001", "R:RAIL0001"])

    def test_settings_become_fields(self):
        settings = "moving: 0,0-1,0 to 0,4-1,4\nrotating: 2,0-3,1 clockwise\nscript 0,0: r ? @\nmix 1,0: g 5, b| 1"
        _, board = compile_level(level(settings, "- - . .", ". . . ."), 1)
        self.assertEqual((board["moving"], board["rotation"]), ("0004:21", "31:2C"))
        self.assertEqual(board["drop"], "00=N1:0:N0W,GS|10=N4-5:N5V-1")

    def test_mistakes_are_named(self):
        mistakes = {
            'line 12: cell 1,0: "Z" means nothing': level("", ". Z"),
            '"X1" is the cell\'s second obstacle': level("", "L+X1"),
            "line 2: \"move\" is no setting": level("move: 3", "."),
            "should have 9 cells, not 2": "board:\n. .",
            '"moves:" is missing': level("", ".").replace("moves: 5", ""),
            '"sideways" is no direction': level("mode: digging\nscroll: sideways", "."),
            '"sparkles" is no goal': level("goals: sparkles 3", "."),
            '"boxes 2" cannot be reached': level("goals: boxes 2", ". X1"),
            '"blue 5" cannot be reached': level("goals: blue 5", "."),
            '"chameleons 1" cannot be reached': level("goals: chameleons 1", "r~"),
            '"pockets 2" cannot be reached': level("goals: pockets 2", "candy pocket"),
            '"paint 2" cannot be reached': level("mode: paint\ngoals: paint 2", "P . jar:r"),
            '"blueprints 2" cannot be reached': level("mode: bring-down\ngoals: blueprints 2", "plan", "out"),
            '"crackers 1" cannot be reached': level("mode: crackers\ngoals: crackers 1", "in", "out"),
            'needs "mode: paint"': level("goals: paint 1", ". P"),
            "starts with a match at 0,0": level("", "r r* r"),
            "two cells lead to 1,0": level("", "R> R> R<"),
            "would land on the cell 1,0": level("moving: 0,0 to 1,0", ". ."),
            "fall different ways": level("rotating: 0,0-1,1 clockwise", ". .", ". <"),
            "yarn runs straight": level("", "Y1 Y ."),
            "the figure at 0,0 reaches outside": level("", "F1x2"),
        }
        for message, text in mistakes.items():
            with self.subTest(message), self.assertRaisesRegex(Mistake, re.escape(message)):
                compile_level(text, 1)

    def test_a_goal_is_a_word_and_a_count_of_one_or_more(self):
        """As the game refuses such a row; the file's name gives the level's number."""
        reasons = {
            "red x": '"x" is no number from 1 to 9999',
            "red 2.5": '"2.5" is not whole',
            "red 0": '"0" is too small: the least is 1',
            "red -3": '"-3" is too small: the least is 1',
            "red 10000": '"10000" is too large: the most is 9999',
            "red 99999999999": '"99999999999" is too large: the most is 9999',
            "red 20:4": '"20:4" is no number from 1 to 9999',
            "red 20 4": '"red 20 4" should read like "red 20"',
            "red": '"red" should read like "red 20"',
            "red 5,": '"" should read like "red 20"',
        }
        for goals, reason in reasons.items():
            with self.subTest(goals), self.assertRaisesRegex(Mistake, "^" + re.escape(f"line 2: goals: {reason}")):
                compile_level(level(f"goals: {goals}", "."), 7)


    def test_a_table_token_is_one_that_the_game_reads(self):
        """The game refuses an obstacle code beyond its kind's run, or of no kind, and says the same."""
        reasons = {
            "=O2.9": '"O2.9" is no obstacle code: its kind runs from O2.1 to O2.3',
            "=O2.0": '"O2.0" is no obstacle code: its kind runs from O2.1 to O2.3',
            "=O3.7": '"O3.7" is no obstacle code: its kind runs from O3.1 to O3.6',
            "=O13.7": '"O13.7" is no obstacle code: its kind runs from O13.0 to O13.6',
            "=O8.H4.C1": '"O8.H4.C1" is no obstacle code: its kind runs from O8.H1.C1 to O8.H3.C1',
            "=O14.3": '"O14.3" is no obstacle code',
            "=O99": '"O99" is no obstacle code',
            "=O11.2": '"O11.2" is an obstacle code that lacks a number',
            "=O6.3": '"O6.3" is a pastry bag without its two numbers',
        }
        for word, reason in reasons.items():
            with self.subTest(word), self.assertRaisesRegex(Mistake, "^" + re.escape(f"line 12: cell 0,0: {reason}")):
                compile_level(level("", word), 7)
        read = cells(level("generators: marked", "=O2.3 =O13.0 =O6.3.2 =RBN01"))
        self.assertEqual(read, ["R:O2.3", "R:O13.0", "R:O6.3.2", "R:RBN01"])


class ShippedLevels(unittest.TestCase):
    """Compiling them also proves that every goal can be reached."""

    def test_no_two_share_a_layout(self):
        first_with = {}
        for path in sorted((ROOT / "assets/levels").iterdir()):
            _, board = compile_level(path.read_text(), int(path.stem))
            layout = re.sub(r"\bN[0-6]\b", "R", board["board_data"])  # other gems make no other layout
            self.assertEqual(first_with.setdefault(layout, path.name), path.name)


if __name__ == "__main__":
    unittest.main()
