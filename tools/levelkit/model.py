"""A level as its file describes it."""

import re
from dataclasses import dataclass, field

from . import kinds

SIZE = 9
STEPS = {"v": (0, -1), ">": (1, 0), "<": (-1, 0), "^": (0, 1)}
OVER_PIECE = kinds.codes_where("over_piece")  # the obstacles that stand over a piece: the lock


class Mistake(Exception):
    """Something in a level file that cannot be meant; the message says what and why."""


def neighbour(place, arrow, distance=1):
    return place[0] + STEPS[arrow][0] * distance, place[1] + STEPS[arrow][1] * distance


def label(place):
    return f"{place[0]},{place[1]}"


@dataclass
class Rail:
    arrow: str
    jump: tuple | None = None
    picture: int | None = None
    next: tuple | None = None


@dataclass
class Cell:
    """What stands in a cell and lies under it, in the codes of the board table."""

    piece: str | None = None
    obstacle: str | None = None
    fall: str | None = None
    rail: Rail | None = None
    figure: tuple | None = None
    layers: dict = field(default_factory=dict)  # kind -> token; a cell has one layer of each kind
    raw: list = field(default_factory=list)

    @property
    def arrow(self):
        return self.fall or "v"

    @property
    def has_room(self):
        """A piece can stand here when the level starts."""
        return (self.obstacle is None or bool(re.fullmatch(OVER_PIECE, self.obstacle))) and "yarn" not in self.layers


@dataclass(frozen=True)
class Area:
    left: int
    bottom: int
    right: int
    top: int

    @property
    def width(self):
        return self.right - self.left + 1

    @property
    def height(self):
        return self.top - self.bottom + 1

    @property
    def places(self):
        return {(x, y) for x in range(self.left, self.right + 1) for y in range(self.bottom, self.top + 1)}

    def __str__(self):
        return f"{self.left},{self.bottom}-{self.right},{self.top}"


@dataclass
class Level:
    number: int
    moves: int | None = None
    mode: str = "collect"
    goals: dict = field(default_factory=dict)  # goal name -> count
    weights: list = field(default_factory=lambda: [25, 25, 25, 25, 0, 0])
    generators: str = "edge"
    cells: dict = field(default_factory=dict)  # (x, y) -> Cell; a gap has no entry
    scripts: dict = field(default_factory=dict)  # (x, y) -> piece codes
    mixes: dict = field(default_factory=dict)  # (x, y), or None for every generator -> {piece code: weight}
    moving: list = field(default_factory=list)  # (start area, target area)
    rotating: list = field(default_factory=list)  # (area, clockwise)
    road: tuple = ()
    tutorial: tuple = ()
    parameters: dict = field(default_factory=dict)  # key of map_mode -> value
