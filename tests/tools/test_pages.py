"""The how-to-play page's list of what the board holds, read from the level tables."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from assetbuild.files import AssetError  # noqa: E402
from assetbuild.pages import Page, check_kinds, met_kinds  # noqa: E402


def level(number, cells, goals=""):
    return {"gid": number, "collect_data": goals}, {"board_data": ",".join(cells)}


def kinds(*levels):
    return met_kinds(*zip(*levels))


class HowToPlay(unittest.TestCase):
    def test_kinds_come_in_the_order_that_the_levels_bring_them(self):
        found = kinds(
            level(1, ["R", "N3H", "0", "G:DU"], "N1:20"),
            level(2, ["O2.3:B1", "R:RAIL1108", "O1"], "O2:4,B:9"),
            level(3, ["O2.1", "R:B2", "E"], "N0D:3"),
        )
        self.assertEqual(list(found), ["box", "tile", "belt", "lock", "blueprint"])
        self.assertEqual(found["box"], (2, "goals/crate"))

    def test_a_kind_that_the_page_does_not_explain_stops_the_build(self):
        with self.assertRaisesRegex(AssetError, "level 7 holds O99.2, which the how-to-play page does not explain"):
            kinds(level(6, ["R"]), level(7, ["R", "O99.2"]))

    def test_every_obstacle_and_goal_of_the_list_of_kinds_is_explained(self):
        table = {"obstacles": [{"kind": "ChocolateJail", "code": "O1"}, {"kind": "Yarn", "layer": "YARN.1"},
                               {"kind": "Mouse"}],
                 "goals": [{"kind": "NormalRed", "codes": ["N1"]}, {"kind": "Crunky", "codes": ["O2", "O2.1"]}]}
        check_kinds(table)
        # The kinds' codes count from O1, so that O0 stays unexplained whatever is added.
        table["obstacles"].append({"kind": "Weed", "code": "O0.{}"})
        with self.assertRaisesRegex(AssetError, "kinds.json has Weed, which the how-to-play page does not explain"):
            check_kinds(table)

    def test_a_card_without_a_title_or_a_picture_stops_the_build(self):
        for picture, title, missing in (("goals/bomb", "", "title"), (None, "Bomb", "picture"), ((), "Two", "picture")):
            with self.subTest(missing=missing), self.assertRaisesRegex(AssetError, f"a card without a {missing}"):
                Page({}, Path("/nonexistent")).cards([(picture, title, "It clears a row.", "")])


if __name__ == "__main__":
    unittest.main()
