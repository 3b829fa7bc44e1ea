"""The asset build refuses a room that could not be played to its end."""

import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from assetbuild import rooms
from assetbuild.files import SOURCES

GEMS = {"type": "Gem", "value": 2}


def living_room():
    return json.loads((SOURCES / "rooms/living_room/room.json").read_text())


def faults(room):
    sound = living_room()
    return list(rooms.faults(room, set(rooms.named_pictures(sound)), set(rooms.named_texts(sound))))


class RoomChecks(unittest.TestCase):
    def test_a_sound_room_passes(self):
        self.assertEqual(faults(living_room()), [])

    def test_too_few_items(self):
        room = living_room()
        del room["items"][14:]
        self.assertEqual(faults(room), ["it has 14 items and needs at least 15"])

    def test_nothing_past_the_sides(self):
        room = living_room()
        room["background"] = room["background"][:1]
        self.assertEqual(faults(room), ["its background needs beyond_left and beyond_right, or a screen wider than 16:9"
                                        " sees nothing at the sides"])

    def test_a_spoiled_item_is_named_with_the_reason(self):
        cases = (
            ("cat_bed", {"id": "sofa"}, "the id sofa is repeated"),
            ("plant", {"previousId": "cat_bed"}, "the unlock order never reaches plant, cat_bed"),
            ("cat_bed", {"unlockDependencies": ["piano"]}, "the unlock order never reaches cat_bed"),
            ("sofa", {"thumbnails": ["nothing"] * 3}, "the picture nothing is missing"),
            ("sofa", {"dialogues": [{"content": "unsaid", "size": "Left"}]}, "the text unsaid is missing"),
            ("sofa", {"variantCosts": [GEMS] * 3}, "sofa has no free variant"),
            ("sofa", {"costToUnlock": {"type": "Ads", "value": 1}}, "sofa can only be bought for Coin or Gem"),
            ("sofa", {"icon": [0, 30]}, "sofa has its icon where the HUD may cover it"),
        )
        for name, change, fault in cases:
            with self.subTest(fault):
                room = living_room()
                next(item for item in room["items"] if item["id"] == name).update(change)
                self.assertIn(fault, faults(room))


if __name__ == "__main__":
    unittest.main()
