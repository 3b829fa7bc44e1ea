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


def uncounted_goals():
    """The names of the goals that nothing in play counts towards."""
    return tuple(row["goal"] for row in GOALS if row.get("uncounted"))


def _runs():
    for row in OBSTACLES:
        if "code" in row and "{}" in row["code"]:
            before, after = row["code"].split("{}")
            first = row.get("first", 1)
            yield before, after, range(first, first + row["count"])


def code_problem(code):
    """Why the game would refuse an obstacle code in a layer of a board cell, or None when it reads it as written."""
    bag = next(row["code"] for row in OBSTACLES if row["kind"] == "PastryBag")
    if code == bag or code.startswith(bag + "."):
        return None if len(code.split(".")) >= 3 else f'"{code}" is a pastry bag without its two numbers'
    if any(row.get("code") == code for row in OBSTACLES):
        return None
    for before, after, places in _runs():
        place = code[len(before) : len(code) - len(after)] if code.startswith(before) and code.endswith(after) else ""
        if re.fullmatch(r"[+-]?\d+", place):
            if int(place) in places:
                return None
            first, last = (f"{before}{number}{after}" for number in (places[0], places[-1]))
            return f'"{code}" is no obstacle code: its kind runs from {first} to {last}'
    if any(before.startswith(code) for before, _, _ in _runs()):
        return f'"{code}" is an obstacle code that lacks a number'
    return f'"{code}" is no obstacle code'
