"""How often the greedy player, without boosters, should win each level."""

import re
from dataclasses import dataclass
from pathlib import Path

TABLES = Path(__file__).resolve().parents[2] / "src/board/model/map_data_tables.cpp"


def level_list(name):
    """A list of levels that the game keeps as a constexpr array, so that the two cannot drift apart."""
    found = re.search(rf"\b{name}\{{([\d,\s]*)\}};", TABLES.read_text(encoding="utf-8"))
    if not found:
        raise LookupError(f"{TABLES.name} has no array {name} of level numbers")
    return frozenset(int(number) for number in found[1].split(","))


MEDIUM_LEVELS = level_list("kMediumLevels")
HARD_LEVELS = level_list("kHardLevels")
LAST_OPENING_LEVEL = 3
LEAST_PERCENT = 10


@dataclass(frozen=True)
class Band:
    name: str
    least: int
    most: int

    def holds(self, percent):
        return self.least <= percent <= self.most

    def __str__(self):
        return f"{self.name} ({self.least} to {self.most}%)"


def band_of(level):
    if level <= LAST_OPENING_LEVEL:
        return Band("opening", 90, 100)
    if level in MEDIUM_LEVELS:
        return Band("medium", 40, 75)
    if level in HARD_LEVELS:
        return Band("hard", 15, 50)
    return Band("easy", 60, 100)
