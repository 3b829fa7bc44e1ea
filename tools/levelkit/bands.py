"""How often the greedy player, without boosters, should win each level."""

from dataclasses import dataclass

# The same as MediumLevels and HardLevels of src/board/model/map_data.h.
MEDIUM_LEVELS = {4, 7, 8, 10, 11, 12, 13, 14, 15, 20, 21, 23, 24, 26, 28, 37, 45}
HARD_LEVELS = {
    16, 27, 31, 32, 33, 36, 38, 39, 42, 44, 47, 50, 54, 60, 66, 67, 70, 78, 82, 84, 93, 94, 98, 102, 105, 119,
}  # fmt: skip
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
