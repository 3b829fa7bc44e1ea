"""Reads the text of a level file."""

import re

from . import words
from .model import SIZE, Area, Cell, Level, Mistake, label

MOST_GOALS = 4
LONGEST_SCRIPT = 7
DEFAULT_WEIGHT = 25
LARGEST_WEIGHT = 10_000
DIG_DIRECTIONS = {"up": 1, "down": 2, "right": 3, "left": 4}
MOST_COUNT = 9999  # as the game's MapDataCollectBlock::kLargestCount


def number(text, least=1, most=MOST_COUNT):
    """A whole number; a mistake says what is wrong with the text as the game says it of a table's number."""
    if re.fullmatch(r"[+-]?[0-9]*\.[0-9]*", text) and re.search("[0-9]", text):
        raise Mistake(f'"{text}" is not whole')
    if not re.fullmatch(r"[+-]?[0-9]+", text):
        raise Mistake(f'"{text}" is no number from {least} to {most}')
    if int(text) < least:
        raise Mistake(f'"{text}" is too small: the least is {least}')
    if int(text) > most:
        raise Mistake(f'"{text}" is too large: the most is {most}')
    return int(text)


def choice(word, options, what):
    if word not in options:
        raise Mistake(f'"{word}" is no {what}; there are: {", ".join(options)}')
    return word


def place(text):
    if not re.fullmatch(r"[0-8],[0-8]", text):
        raise Mistake(f'"{text}" should be a cell such as 4,5: its column and its row, each from 0 to 8')
    return int(text[0]), int(text[2])


def area(text):
    first, _, last = text.partition("-")
    (x1, y1), (x2, y2) = place(first), place(last or first)
    return Area(min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2))


def shaped(text, pattern, example):
    found = re.fullmatch(pattern, text)
    if not found:
        raise Mistake(f'"{text}" should read like "{example}"')
    return found.groups()


def counted(text, most, default=None):
    """The items of a list such as "red 20, blue 15"."""
    items = {}
    for item in text.split(","):
        name, count = shaped(item.strip(), r"(\S+)(?:\s+(\S+))?" if default else r"(\S+)\s+(\S+)", "red 20")
        if name in items:
            raise Mistake(f'"{name}" is listed twice')
        items[name] = number(count, most=most) if count else default
    return items


def weights(text, count):
    values = [number(word, 0, LARGEST_WEIGHT) for word in text.split()]
    if len(values) != count or not any(values):
        raise Mistake(f'"{text}" should be {count} weights, one of them above 0')
    return "/".join(map(str, values))


def droppable(word, pattern):
    code = words.piece_code(word)
    if not code or not re.fullmatch(pattern, code):
        raise Mistake(f'"{word}" is no piece that this kind of generator can drop')
    return code


def read_goals(level, text):
    level.goals = {choice(name, words.GOALS, "goal"): count for name, count in counted(text, MOST_COUNT).items()}
    if len(level.goals) > MOST_GOALS:
        raise Mistake(f"a level has at most {MOST_GOALS} goals")


def read_colours(level, text):
    given = counted(text, LARGEST_WEIGHT, DEFAULT_WEIGHT)
    for name in given:
        choice(name, words.COLOURS, "colour")
    level.weights = [given.get(name, 0) for name in words.COLOURS]


def read_script(level, places, text):
    codes = [droppable(word, r"N0|N[1-6][HVB]?|N0[WLRDO]") for word in text.split()]
    if len(codes) > LONGEST_SCRIPT or not places:
        raise Mistake(f'a script names its cells and at most {LONGEST_SCRIPT} pieces, like "script 4,8: r g ? @"')
    level.scripts.update(dict.fromkeys(places, codes))


def read_mix(level, places, text):
    mix = {droppable(word, r"N[1-6][HVB]?|N0[WLR]"): n for word, n in counted(text, LARGEST_WEIGHT).items()}
    level.mixes.update(dict.fromkeys(places or [None], mix))


def read_moving(level, text):
    start, target = map(area, shaped(text, r"(\S+)\s+to\s+(\S+)", "0,7-2,8 to 6,7-8,8"))
    if (start.width, start.height) != (target.width, target.height):
        raise Mistake(f"{start} and {target} differ in size")
    level.moving.append((start, target))


def read_rotating(level, text):
    cells, turn = shaped(text, r"(\S+)\s+(clockwise|anticlockwise)", "3,3-5,5 clockwise")
    square = area(cells)
    if square.width != square.height or square.width < 2:
        raise Mistake(f"{square} is no square of two cells a side or more")
    level.rotating.append((square, turn == "clockwise"))


def read_road(level, text):
    level.road = tuple(place(gate) for gate in shaped(text, r"(\S+)(?:\s+to\s+(\S+))?", "0,4 to 8,4") if gate)


def read_tutorial(level, text):
    first, second = level.tutorial = tuple(map(place, shaped(text, r"(\S+)\s+(\S+)", "4,5 4,4")))
    if abs(first[0] - second[0]) + abs(first[1] - second[1]) != 1:
        raise Mistake(f"{label(first)} and {label(second)} are not neighbours")


def attribute(name, read):
    return lambda level, text: setattr(level, name, read(text))


def parameter(key, read):
    return lambda level, text: level.parameters.update({key: read(text)})


SETTINGS = {
    "moves": attribute("moves", number),
    "mode": attribute("mode", lambda text: choice(text, words.MODES, "mode")),
    "goals": read_goals,
    "colours": read_colours,
    "generators": attribute("generators", lambda text: choice(text, ("edge", "all", "marked"), "generator rule")),
    "moving": read_moving,
    "rotating": read_rotating,
    "road": read_road,
    "tutorial": read_tutorial,
    "keep": parameter("KeepShow", number),
    "kinds": parameter("Prob", lambda text: weights(text, 3)),
    "throws": parameter("ThrowProb", lambda text: weights(text, 6)),
    "scroll": parameter("Direction", lambda text: DIG_DIRECTIONS[choice(text, DIG_DIRECTIONS, "direction")]),
    "reducing-moves": parameter("ReducingMoveCount", number),
}
CELL_SETTINGS = {"script": read_script, "mix": read_mix}
PICTURES = ("board", "layer")
REPEATABLE = ("moving", "rotating", "layer", *CELL_SETTINGS)


class Reader:
    """Takes the lines of a file one by one."""

    def __init__(self, level):
        self.level = level
        self.seen = set()
        self.picture = None
        self.rows_left = 0

    def take(self, line):
        if self.rows_left:
            self.rows_left -= 1
            self.take_row(line.split(), self.rows_left)
        else:
            self.take_setting(line)

    def take_setting(self, line):
        name, cells, text = shaped(line, r"([a-z-]+)([^:]*):\s*(.*)", "moves: 20")
        choice(name, [*SETTINGS, *CELL_SETTINGS, *PICTURES], "setting")
        if name in self.seen and name not in REPEATABLE:
            raise Mistake(f'"{name}" is given twice')
        if name == "layer" and "board" not in self.seen:
            raise Mistake("a layer comes after the board")
        self.seen.add(name)
        if (cells.strip() and name not in CELL_SETTINGS) or (name in PICTURES and text):
            raise Mistake(f'"{name}" takes no "{cells.strip() or text}"')
        if name in PICTURES:
            self.picture, self.rows_left = name, SIZE
            return
        try:
            if name in CELL_SETTINGS:
                CELL_SETTINGS[name](self.level, [spot for word in cells.split() for spot in area(word).places], text)
            else:
                SETTINGS[name](self.level, text)
        except Mistake as mistake:
            raise Mistake(f"{name}: {mistake}") from None

    def take_row(self, symbols, y):
        if symbols[0] == str(y):
            symbols = symbols[1:]
        if len(symbols) != SIZE:
            raise Mistake(f"row {y} of the {self.picture} should have {SIZE} cells, not {len(symbols)}")
        for x, symbol in enumerate(symbols):
            try:
                self.take_cell((x, y), symbol)
            except Mistake as mistake:
                raise Mistake(f"cell {x},{y}: {mistake}") from None

    def take_cell(self, spot, symbol):
        if symbol == "-" or (self.picture == "layer" and symbol == "."):
            return
        if self.picture == "board":
            self.level.cells[spot] = Cell()
        elif spot not in self.level.cells:
            raise Mistake("the board has a gap there")
        for word in symbol.split("+"):
            words.apply(self.level.cells[spot], word)


def read(text, level_number):
    """The level that a file's text describes."""
    reader = Reader(Level(level_number))
    for line_number, line in enumerate(text.splitlines(), 1):
        try:
            if content := line.partition("#")[0].strip():
                reader.take(content)
        except Mistake as mistake:
            raise Mistake(f"line {line_number}: {mistake}") from None
    if reader.rows_left:
        raise Mistake(f"the {reader.picture} should have {SIZE} rows, not {SIZE - reader.rows_left}")
    for name in ("moves", "board"):
        if name not in reader.seen:
            raise Mistake(f'"{name}:" is missing')
    return reader.level
