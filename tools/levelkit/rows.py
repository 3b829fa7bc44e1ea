"""Writes a level as one row of the level table and one of the board table."""

from . import checks, layout, reader, words
from .model import SIZE

FALL_LETTERS = {"v": "D", ">": "R", "<": "L", "^": "U"}


def cell_code(cell):
    if cell is None:
        return "0"
    tokens = [cell.piece or "R"]
    if cell.obstacle:
        # The table reads a lock and a bag's numbers only from a layer token.
        is_layer = cell.obstacle == "O1" or cell.obstacle.startswith("O6.")
        tokens = tokens + [cell.obstacle] if is_layer else [cell.obstacle]
    layers = dict(cell.layers)
    no_slide = layers.pop("no-slide", "")
    if cell.arrow != "v" or no_slide:
        tokens.append(f"D{FALL_LETTERS[cell.arrow]}{no_slide}")
    if cell.figure:
        tokens.append("RB{}{}".format(*cell.figure))
    if cell.rail:
        tokens.append("RAIL{}{}{:02}".format(*cell.rail.next, cell.rail.picture))
    return ":".join([*tokens, *sorted(layers.values()), *cell.raw])


def drop_text(level):
    scripts = (
        f"{x}{y}=" + ":".join("0" if code == "N0" else code for code in codes)
        for (x, y), codes in sorted(level.scripts.items())
    )
    mixes = (
        f"GS|{x}{y}=" + ":".join(f"{code}-{weight}" for code, weight in mix.items())
        for (x, y), mix in sorted(level.mixes.items())
    )
    return ",".join([*scripts, *mixes])


def road_text(level):
    gates = [f"{x}{y}" for x, y in level.road]
    return ":".join((gates + ["-1-1"])[:2]) if gates else ""


def level_row(level):
    return {
        "arrival_time": 0,
        "collect_data": ",".join(f"{words.GOALS[goal]}:{count}" for goal, count in level.goals.items()),
        "game_mode": words.MODES[level.mode],
        "map_count": 1,
        "gid": level.number,
        "map_mode": ",".join(f"{key}:{value}" for key, value in level.parameters.items()),
        "move_count": level.moves,
    }


def board_row(level):
    return {
        "board_data": ",".join(cell_code(level.cells.get((x, y))) for y in range(SIZE) for x in range(SIZE)),
        "drop": drop_text(level),
        "drop_block_prob": ",".join(map(str, level.weights)),
        "gid": level.number,
        "map_param": "Tutorial:{},{},{},{}".format(*sum(level.tutorial, ())) if level.tutorial else "",
        "mid": 1,
        "moving": ",".join(
            f"{start.left}{start.top}{target.left}{target.top}:{start.width}{start.height}"
            for start, target in level.moving
        ),
        "road": road_text(level),
        "rotation": ",".join(
            f"{area.left + area.width // 2}{area.bottom + area.width // 2}:{area.width}{'C' if clockwise else 'R'}"
            for area, clockwise in level.rotating
        ),
    }


def compile_level(text, number):
    """The two table rows of a level file's text. Raises Mistake."""
    level = reader.read(text, number)
    layout.complete(level)
    checks.check(level)
    return level_row(level), board_row(level)
