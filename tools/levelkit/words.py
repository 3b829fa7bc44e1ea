"""The vocabulary of a level file, and the table codes behind it."""

import re

from . import kinds
from .model import Mistake, Rail

COLOURS = ("red", "orange", "yellow", "green", "blue", "purple")
LETTERS = "?roygbp"  # by colour number; 0 is any colour

MODES = {
    "collect": 0,
    "bring-down": 1,
    "road": 2,
    "versus": 3,
    "mouse": 4,
    "figures": 5,
    "roulette": 6,
    "bonus-score": 7,
    "paint": 8,
    "digging": 9,
    "crackers": 10,
}

# The goals and the obstacles that have a word of their own come from the list of kinds; obstacle_code() reads the
# words with a number or a colour in them.
GOALS = {row["goal"]: row["codes"][0] for row in kinds.GOALS if "goal" in row}

SPECIALS = {"": "", "-": "H", "|": "V", "*": "B", "~": "R"}
PIECES = {"_": "E", "@": "N0W", "candy": "N0L", "plan": "N0D", "cracker": "N0O"}
OBSTACLES = {row["word"]: row["code"] for row in kinds.OBSTACLES if "code" in row and row["word"].isalpha()}
# what the rubble hides -> the code of its run
RUBBLE = {
    found[1] or "": row["code"]
    for row in kinds.OBSTACLES
    if "code" in row and (found := re.fullmatch(r"D1(?::(\w+))?", row["word"]))
}
TUNNELS = {"<>": 1, "^v": 2, "<v": 3, "v>": 4, "^>": 5, "<^": 6}  # by the two open sides
FIGURES = ((1, 2), (2, 1), (2, 4), (4, 2), (3, 6), (6, 3), (4, 8), (8, 4))

# word -> (kind, token)
LAYERS = {
    "T1": ("tile", "B1"),
    "T2": ("tile", "B2"),
    "P": ("paint", "J"),
    "M": ("milk", "MK"),
    "G": ("generator", "G"),
    "!": ("no-slide", "L"),
    "in": ("entry", "BDS"),
    "out": ("exit", "BDE"),
    "safe": ("safe", "SAFE"),
    "Y": ("yarn", "YARN"),
    **{f"Y{level}": ("yarn", f"YARN.{level}") for level in (1, 2, 3)},
    **{f"W{arrow}": (f"wall {arrow}", arrow) for arrow in "^v<>"},
    **{f"U{ends}": ("tunnel", f"TN{code}") for sides, code in TUNNELS.items() for ends in (sides, sides[::-1])},
}


def piece_code(word):
    """The table's name of a piece, or None when the word is no piece."""
    if found := re.fullmatch(r"([?roygbp])([-|*~]?)", word):
        return f"N{LETTERS.index(found[1])}{SPECIALS[found[2]]}"
    return PIECES.get(word)


def obstacle_code(word):
    """The table's code of an obstacle, or None when the word is no obstacle."""
    if found := re.fullmatch(r"X([1-3])", word):
        return f"O2.{found[1]}"
    if found := re.fullmatch(r"jar:([roygbp])", word):
        return f"O3.{LETTERS.index(found[1])}"
    if found := re.fullmatch(r"bag([1-9]\d?)(?:x([1-9]))?", word):
        return f"O6.{found[1]}.{found[2] or 1}"
    if (found := re.fullmatch(r"D([1-3])(?::(\w+))?", word)) and (found[2] or "") in RUBBLE:
        return RUBBLE[found[2] or ""].format(found[1])
    if found := re.fullmatch(r"drink([1-3]):([roygbp])", word):
        return f"O11.{LETTERS.index(found[2])}.H{found[1]}"
    if found := re.fullmatch(r"num([1-9])(?::([roygbp]))?", word):
        return f"O13.{LETTERS.index(found[2] or '?')}:{found[1]}"
    return OBSTACLES.get(word)


def meaning(word):
    """The attribute of a cell, or the kind of layer, that a word sets, and its value."""
    if code := piece_code(word):
        return "piece", code
    if code := obstacle_code(word):
        return "obstacle", code
    if word in ("^", "v", "<", ">"):
        return "fall", word
    if found := re.fullmatch(r"R([\^v<>])(?:([0-8]),([0-8]))?(?::(\d\d?))?", word):
        jump = (int(found[2]), int(found[3])) if found[2] else None
        return "rail", Rail(found[1], jump, int(found[4]) if found[4] else None)
    if found := re.fullmatch(r"F(\d)x(\d)", word):
        size = int(found[1]), int(found[2])
        if size not in FIGURES:
            raise Mistake(f"a figure is one of {', '.join(f'{w}x{h}' for w, h in FIGURES)}, not {word[1:]}")
        return "figure", size
    if word in LAYERS:
        return LAYERS[word]
    raise Mistake(f'"{word}" means nothing in a picture')


def apply(cell, word):
    """Adds what one word of a picture says to a cell."""
    if word == ".":
        return
    if re.fullmatch(r"=[\w.-]+", word):
        # The game reads an obstacle code in any layer, and refuses one that names no kind as written.
        if word.startswith("=O") and (problem := kinds.code_problem(word[1:])):
            raise Mistake(problem)
        cell.raw.append(word[1:])
        return
    kind, value = meaning(word)
    holder = vars(cell) if hasattr(cell, kind) else cell.layers
    if holder.get(kind) is not None:
        raise Mistake(f'"{word}" is the cell\'s second {kind}')
    holder[kind] = value
