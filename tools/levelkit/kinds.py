"""The kinds of obstacle and of goal, from assets/board/kinds.json, the one list that the game's tables follow."""

import json
import re
from pathlib import Path

TABLE = Path(__file__).resolve().parents[2] / "assets/board/kinds.json"

try:
    _table = json.loads(TABLE.read_text(encoding="utf-8"))
except (OSError, ValueError) as error:
    raise SystemExit(f"{TABLE.relative_to(TABLE.parents[2])}: {error}") from error
OBSTACLES = _table["obstacles"]
GOALS = _table["goals"]


def members(row):
    """The numbers of the IBlockType or CollectBlockType members that a row stands for."""
    return range(row["value"], row["value"] + row.get("count", 1))


def code_pattern(row):
    """A pattern of the codes of a row's run, a bag's or number's parameters included."""
    return re.escape(row["code"]).replace(r"\{\}", r"\d") + r"(?:[.:].*)?"


def goal_patterns():
    """Goal name -> a pattern of the codes of the obstacles that count towards it."""
    patterns = {}
    for row in OBSTACLES:
        if "goal" in row and "code" in row:
            patterns.setdefault(row["goal"], []).append(code_pattern(row))
    return {goal: "|".join(f"(?:{each})" for each in found) for goal, found in patterns.items()}


def codes_where(field):
    """A pattern of the codes of the rows that have the field set."""
    return "|".join(f"(?:{code_pattern(row)})" for row in OBSTACLES if row.get(field) and "code" in row)
