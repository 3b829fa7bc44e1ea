"""The list of kinds against the places that cannot read it: the enums, the level kit, the art, the shots and the docs.

Each failure names the place that lacks a kind. board_tests checks the game's own tables, the test boards, the stress
boards and the greedy player (tests/board/kinds_test.cpp).
"""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from levelkit import checks, kinds, words  # noqa: E402
from levelkit.model import Level, Mistake  # noqa: E402

TABLE = "assets/board/kinds.json"
ENUMS = "src/board/model/board_enums.h"


def text(path):
    return (ROOT / path).read_text(encoding="utf-8")


def enum_members(name):
    """Member -> value of an enum of the header, which declares one member a line."""
    body = re.search(rf"enum class {name} \{{(.*?)\}};", text(ENUMS), re.S)[1]
    return {member: int(value) for member, value in re.findall(r"^\s*(\w+) = (-?\d+),", body, re.M)}


def placed(row):
    return "code" in row or "layer" in row


def quoted(path):
    """Everything that a document writes between backticks."""
    return set(re.findall(r"`([^`\n]+)`", re.sub(r"```.*?```", "", text(path), flags=re.S)))


def token_pattern(row):
    """A row's word or code as a token of a board drawn in text, where words are joined with + and spaces."""
    if "layer" in row:
        body = re.escape(row["layer"].split(".")[0]) + r"(?:\.\d)?"
    else:
        body = re.escape(row["code"]).replace(r"\{\}", r"\d") + r"(?:[.:][\w.:]*)?"
        if row["word"].isalpha() or re.fullmatch(r"X\d", row["word"]):
            body = f"(?:{body}|{re.escape(row['word'])})"
    return re.compile(rf"(?<![\w.]){body}(?![\w.])")


class Check(unittest.TestCase):
    longMessage = False  # the message names the place; the values would bury it


class Enums(Check):
    def check_enum(self, name, rows, needless):
        members = enum_members(name)
        covered = {value: row for row in rows for value in kinds.members(row)}
        for row in rows:
            with self.subTest(row=row["kind"]):
                self.assertEqual(
                    members.get(row["kind"]),
                    row["value"],
                    f"{TABLE} has {row['kind']} = {row['value']}, which {ENUMS} does not declare in {name}",
                )
        for member, value in members.items():
            with self.subTest(member=member):
                if member not in needless:
                    self.assertIn(value, covered, f"{name}::{member} ({value}) of {ENUMS} has no row in {TABLE}")

    def test_every_obstacle_kind_has_one_row(self):
        self.check_enum("IBlockType", kinds.OBSTACLES, {"None"})

    def test_every_goal_kind_has_one_row(self):
        self.check_enum("CollectBlockType", kinds.GOALS, {"Null", "Max"})

    def test_rows_do_not_overlap(self):
        for rows in (kinds.OBSTACLES, kinds.GOALS):
            values = [value for row in rows for value in kinds.members(row)]
            self.assertEqual(len(values), len(set(values)), f"two rows of {TABLE} claim the same member")

    def test_a_row_is_placed_or_says_why_not(self):
        for row in kinds.OBSTACLES + kinds.GOALS:
            with self.subTest(row=row["kind"]):
                self.assertTrue(placed(row) or "goal" in row or "why" in row, f"{row['kind']} in {TABLE}")
                if placed(row):
                    self.assertIn("word", row, f"{row['kind']} in {TABLE} has no word for the level files")


class LevelKit(Check):
    def test_a_plain_word_names_a_run_of_one(self):
        # The level kit takes a word without a number or a colour as the code of the run's only member.
        for row in filter(placed, kinds.OBSTACLES):
            if row["word"].isalpha() and row.get("count", 1) > 1:
                with self.subTest(word=row["word"]):
                    self.fail(f'{row["kind"]} of {TABLE} is a run of {row["count"]}, which a plain word such as '
                              f'"{row["word"]}" cannot name: give it a number, as "X1", and read it in '
                              f"tools/levelkit/words.py")

    def test_the_words_read_as_their_codes(self):
        for row in filter(placed, kinds.OBSTACLES):
            with self.subTest(word=row["word"]):
                where = f'the level kit (tools/levelkit/words.py) reads "{row["word"]}" of {row["kind"]}'
                try:
                    kind, code = words.meaning(row["word"])
                except Mistake as mistake:
                    self.fail(f"{where} as nothing: {mistake}")
                if "layer" in row:
                    self.assertEqual(code, row["layer"], where)
                else:
                    first = row["code"].format(row.get("first", 1))
                    self.assertEqual(kind, "obstacle", where)
                    self.assertRegex(code, rf"^{re.escape(first)}(?:[.:].*)?$", f"{where} as {code}, not {first}")

    def test_every_goal_can_be_counted(self):
        for row in kinds.GOALS:
            if "goal" in row:
                with self.subTest(goal=row["goal"]):
                    try:
                        checks.supply(Level(1), row["goal"])
                    except Mistake as mistake:
                        self.fail(f"the level kit's checks (tools/levelkit/checks.py): {mistake}")


class Pictures(Check):
    def test_every_goal_icon_is_drawn(self):
        drawn = set(re.findall(r'yield "(\w+)"', text("assets/art/board/goals.py")))
        for row in kinds.GOALS:
            if "icon" in row:
                with self.subTest(goal=row["goal"]):
                    self.assertIn(row["icon"], drawn, f"assets/art/board/goals.py draws no goals/{row['icon']}")

    def test_the_shots_show_every_obstacle(self):
        sources = "".join(path.read_text() for path in sorted((ROOT / "tools/playtest/shots").glob("*.cpp")))
        boards = "\n".join(re.findall(r'R"\((.*?)\)"', sources, re.S))
        for row in filter(placed, kinds.OBSTACLES):
            with self.subTest(kind=row["kind"]):
                self.assertRegex(boards, token_pattern(row), f"no board of tools/playtest/shots/ shows {row['kind']}")


class Docs(Check):
    def test_the_level_guide_has_every_word_and_goal(self):
        written = quoted("docs/levels.md")
        for row in filter(placed, kinds.OBSTACLES):
            with self.subTest(word=row["word"]):
                # The guide gives a run of colours by its red word, and the finds in rubble apart from it.
                word = re.sub(r":[roygbp]$", ":r", row["word"])
                stem, _, hides = word.partition(":")
                found = word in written or (stem in written and (not hides or f":{hides}" in written))
                self.assertTrue(found, f'docs/levels.md does not give the word "{row["word"]}" of {row["kind"]}')
        for row in kinds.GOALS:
            if "goal" in row and row["goal"] not in words.COLOURS:
                with self.subTest(goal=row["goal"]):
                    self.assertIn(row["goal"], written, f'docs/levels.md does not give the goal "{row["goal"]}"')

    def test_the_obstacle_guide_has_every_class(self):
        written = quoted("docs/obstacles.md")
        for row in kinds.OBSTACLES:
            if "class" in row:
                with self.subTest(kind=row["kind"]):
                    self.assertIn(row["class"], written, f"docs/obstacles.md does not describe {row['class']}")

    def test_the_art_guide_has_every_goal_icon(self):
        written = quoted("docs/art.md")
        for row in kinds.GOALS:
            if "icon" in row:
                with self.subTest(goal=row["goal"]):
                    self.assertIn(row["icon"], written, f"docs/art.md does not name the goal icon {row['icon']}")


if __name__ == "__main__":
    unittest.main()
