"""Refuses a level that the game would refuse, or that cannot be what its designer meant."""

import re

from . import kinds, words
from .model import SIZE, STEPS, Area, Mistake, label, neighbour

MODE_OF_GOAL = {"blueprints": "bring-down", "crackers": "crackers", "paint": "paint", "friends": "road"}
MODES_OF_PARAMETER = {
    "KeepShow": ("keep", "bring-down", "crackers"),
    "Prob": ("kinds", "bring-down", "crackers"),
    "ThrowProb": ("throws", "versus"),
    "Direction": ("scroll", "digging"),
}
# The table has codes for these goals, but nothing in play counts towards them.
UNCOUNTED_GOALS = kinds.uncounted_goals()
# Play makes as many of these as the player can.
MADE_IN_PLAY = ("row-bombs", "column-bombs", "area-bombs", "rainbows")
# The obstacles that a goal uses up, one each, by the goal of their row in the list of kinds.
SUPPLIES = kinds.goal_patterns()
# The obstacles that never leave their cell: jars, bags, slime and pockets.
FIXTURES = kinds.codes_where("stays")


def count_obstacles(level, pattern):
    return sum(bool(re.fullmatch(pattern, cell.obstacle or "")) for cell in level.cells.values())


def count_layers(level, kind):
    return sum(kind in cell.layers for cell in level.cells.values())


def count_pieces(level, code):
    """Those on the board and those in scripts."""
    pieces = [cell.piece or "" for cell in level.cells.values()] + sum(level.scripts.values(), [])
    return sum(piece.startswith(code) for piece in pieces)


def takes_paint(cell):
    return not (cell.rail or "paint" in cell.layers or re.fullmatch(FIXTURES, cell.obstacle or ""))


def is_mixed_in(level, code):
    return any(code in mix for mix in level.mixes.values())


def supply(level, goal):
    """How often a goal can be collected at most; None when play makes more of it."""
    code = words.GOALS[goal]
    if goal in UNCOUNTED_GOALS:
        return 0
    if goal in words.COLOURS:
        is_dropped = level.weights[words.COLOURS.index(goal)] or is_mixed_in(level, code)
        return None if is_dropped else count_pieces(level, code)
    if goal in ("blueprints", "crackers"):
        comes_in = count_layers(level, "entry") and (goal == "blueprints" or count_obstacles(level, "O10"))
        return None if comes_in else count_pieces(level, code)
    if goal == "locks" and count_obstacles(level, r"O6\..*"):
        return None
    if goal in SUPPLIES:
        return count_obstacles(level, SUPPLIES[goal])
    if goal == "tiles":
        return count_layers(level, "tile")
    if goal == "figures":
        return sum(bool(cell.figure) for cell in level.cells.values())
    if goal == "paint":
        return sum(map(takes_paint, level.cells.values()))
    if goal == "pockets":
        if not count_obstacles(level, "O12"):
            return 0
        return None if is_mixed_in(level, "N0L") else count_pieces(level, "N0L")
    if goal in MADE_IN_PLAY:
        return None
    raise Mistake(f'the level kit cannot tell how often the goal "{goal}" can be collected')


def check_goals(level):
    for goal, count in level.goals.items():
        if MODE_OF_GOAL.get(goal, level.mode) != level.mode:
            raise Mistake(f'the goal "{goal}" needs "mode: {MODE_OF_GOAL[goal]}"')
        most = supply(level, goal)
        if most is not None and most < count:
            raise Mistake(f'the goal "{goal} {count}" cannot be reached: the level has only {most}')


def check_mode(level):
    for key in level.parameters.keys() & MODES_OF_PARAMETER.keys():
        setting, *modes = MODES_OF_PARAMETER[key]
        if level.mode not in modes:
            raise Mistake(f'"{setting}" belongs to the mode {" or ".join(modes)}')
    if level.mode in ("bring-down", "crackers") and not count_layers(level, "exit"):
        raise Mistake(f'the mode {level.mode} needs a cell marked "out"')
    if level.mode == "paint" and not count_layers(level, "paint"):
        raise Mistake('the mode paint needs a cell marked "P" to spread from')
    if (level.mode == "road") != bool(level.road):
        raise Mistake('"mode: road" and "road:" go together')
    for spot in level.road + level.tutorial:
        if spot not in level.cells:
            raise Mistake(f"a gate or the tutorial names {label(spot)}, where the board has a gap")


def check_cells(level):
    for spot, cell in level.cells.items():
        if not cell.has_room and cell.piece not in (None, "E"):
            raise Mistake(f"cell {label(spot)}: only a lock can share its cell with a piece")
        if cell.obstacle and "yarn" in cell.layers:
            raise Mistake(f"cell {label(spot)}: yarn cannot cross an obstacle")
        if cell.rail and "tile" in cell.layers:
            raise Mistake(f"cell {label(spot)}: a rail cannot carry a tile")
        if "entry" in cell.layers and "generator" not in cell.layers:
            raise Mistake(f'cell {label(spot)}: "in" needs a generator')
    if level.generators != "marked" and not count_layers(level, "generator"):
        raise Mistake("no cell makes new pieces")


def check_yarn(level):
    def yarn_at(spot):
        return level.cells[spot].layers.get("yarn") if spot in level.cells else None

    def ends_in_button(spot, arrow):
        run = (yarn_at(neighbour(spot, arrow, distance)) for distance in range(1, SIZE + 1))
        return next(token for token in run if token != "YARN") is not None

    for spot in filter(yarn_at, level.cells):
        tied = {arrow for arrow in STEPS if ends_in_button(spot, arrow)}
        if not (tied if yarn_at(spot) != "YARN" else {"<", ">"} <= tied or {"^", "v"} <= tied):
            raise Mistake(f"cell {label(spot)}: yarn runs straight from one button to another")


def check_figures(level):
    covered = set()
    for (x, y), cell in level.cells.items():
        if cell.figure:
            places = Area(x, y - cell.figure[1] + 1, x + cell.figure[0] - 1, y).places
            if not places <= level.cells.keys() or places & covered:
                raise Mistake(f"the figure at {x},{y} reaches outside the board or onto another figure")
            covered |= places


def check_regions(level):
    claimed = set()
    sweeps = [(start, start.places | target.places) for start, target in level.moving]
    for area, places in sweeps + [(square, square.places) for square, _ in level.rotating]:
        if shared := places & claimed:
            raise Mistake(f"the region {area} meets another region at {label(min(shared))}")
        claimed |= places
    for square, _ in level.rotating:
        if len({level.cells[spot].arrow for spot in square.places & level.cells.keys()}) > 1:
            raise Mistake(f"the cells of the region {square} fall different ways, which its turns would tangle")
    for start, target in level.moving:
        for spot in sorted(target.places - start.places):
            if spot in level.cells or level.mode == "digging":
                raise Mistake(f"the region {start} would land on the cell {label(spot)}")


def check_no_match(level):
    def colour_at(spot):
        piece = level.cells[spot].piece if spot in level.cells else None
        return piece[1] if piece and re.fullmatch(r"N[1-6].?", piece) else None

    for spot in filter(colour_at, level.cells):
        for arrow in ">^":
            if len({colour_at(neighbour(spot, arrow, distance)) for distance in range(3)}) == 1:
                raise Mistake(f"the board starts with a match at {label(spot)}")


def check(level):
    for rule in (check_cells, check_mode, check_goals, check_yarn, check_figures, check_regions, check_no_match):
        rule(level)
