"""The obstacles that stand still: locks, boxes, rubble, bottles, sprayers, cones and the toolbox."""

import random

from art.board.common import COLOURS, GOLD, NIGHT, STEEL, STEEL_INK, flat, metal, numeral, rivet, standing
from art.board.ground import TILED, WHOLE
from art.board.tools import goblet, key, watch, wrench
from drawkit.colour import light
from drawkit.picture import centred
from drawkit.toon import (
    WHITE,
    at,
    clipped,
    deepen,
    fill,
    glow,
    graded,
    ink,
    line,
    mirrored,
    oval,
    polar,
    polygon,
    rect,
    shine,
    solid,
    star,
    tube,
)

BLOCK = rect(-31.5, -31.5, 63, 63, 6)
CORNERS = [(x, y) for x in (-25.5, 25.5) for y in (-25.5, 25.5)]
WOODS = ("#f0bd7c", "#d98f4a", "#a9633a")
RUBBLE = ("#c99a68", "#d0704e", "#8e8cab")
CONES = ("#ffc928", "#ff8a1f", "#f5334f")


def chain():
    def link(x, flat_on):
        shape = rect(x - 7, -4.2, 14, 8.4, 4.2) if flat_on else f"M{x - 5} 0h10"
        return line(shape, STEEL_INK, 5.2) + line(shape, STEEL, 2.9) + at(-0.3, -0.5, line(shape, WHITE, 0.9))

    return "".join(link(x, True) for x in (-32, -13, 13, 32)) + "".join(link(x, False) for x in (-22.5, 22.5))


def chains():
    return (
        at(0, 0, chain(), turn=45)
        + at(0, 0, chain(), turn=-45)
        + "".join(rivet(x * 1.1, y * 1.1, 3.4) for x, y in CORNERS)
    )


def padlock():
    keyhole = fill(oval(0, 2.5, 2.6) + "M-1.3 3h2.6l.7 6h-4z", "#6b3a1a")
    return (
        tube("M-6-4V-8A6 6 0 0 1 6-8V-4", STEEL, 3.6, 1.2, STEEL_INK)
        + solid(rect(-11, -5, 22, 18, 4), GOLD, keyhole, depth=2.2, edge=1.3)
        + shine(-6, -1, 2.6, 1.3, -20)
    )


def plank(x, y, width, height, colour):
    grain = line(
        f"M{x + 4} {y + height * 0.4}q{width * 0.2} -1.5 {width * 0.4} 0"
        + f"M{x + width * 0.55} {y + height * 0.65}h{width * 0.3}",
        deepen(colour, 0.35),
        0.8,
        0.6,
    )
    return solid(rect(x, y, width, height, 1.5), colour, grain, depth=1.4, edge=0.7)


def crate(level):
    wood = WOODS[level - 1]
    boards = "".join(plank(-26, y, 52, 13, deepen(wood, 0.22)) for y in (-26, -13, 0, 13))
    braces = "".join(
        at(0, 0, plank(-35, -5.5, 70, 11, wood), turn=turn) for turn in (-45, 45)[: level if level > 1 else 0]
    )
    rim = "".join(at(0, 0, plank(-31.5, -31.5, 63, 11, light(wood, 0.12)), turn=turn) for turn in (90, 270, 0, 180))
    body = solid(BLOCK, wood, boards, braces, rim, depth=1.6, edge=1.3, outline="#54281c")
    if level < 3:
        return body + "".join(rivet(x, y, 1.7, "#8a6a58") for x, y in CORNERS)
    plate = metal(polygon([(-32, -32), (-9, -32), (-9, -21), (-21, -21), (-21, -9), (-32, -9)], 3), depth=1.2, edge=1)
    plates = "".join(at(0, 0, plate, turn=90 * i) for i in range(4))
    return body + plates + metal(oval(0, 0, 9)) + "".join(rivet(x, y, 2.1) for x, y in [*CORNERS, (0, 0)])


def carton():
    card = "#dcae74"
    marks = (
        fill(rect(-7, -32, 14, 28), "#f6e3b8")
        + line("M-32-16H32", ink(card), 1, 0.5)
        + line("M14 22V11l-3 4m3-4l3 4M23 22V11l-3 4m3-4l3 4", ink(card), 1.5)
    )
    return solid(
        rect(-29, -28, 58, 56, 4),
        card,
        marks,
        fill(rect(-23, 9, 20, 13, 1.5), WHITE),
        line("M-20 13h13m-13 5h8", "#7a6aa8", 1.3),
        edge=1.4,
    )


def rubble(level):
    """Loose earth, then broken bricks, then concrete."""
    colour, chance = RUBBLE[level - 1], random.Random(level)
    stones = ""
    if level == 1:
        for x, y in ((-19, -20), (3, -23), (21, -14), (-6, -5), (-23, 4), (16, 8), (-11, 20), (8, 23), (24, 23)):
            points = [polar(chance.uniform(4, 8), 60 * i, x, y) for i in range(6)]
            stones += solid(polygon(points, 2.5), chance.choice(("#e2c29a", "#b7a9b4", "#a87850")), depth=1.6, edge=0.7)
    elif level == 2:
        for row, y in enumerate((-23, -8, 8, 23)):
            for x in range(-30 + 14 * (row % 2), 45, 28):
                brick = solid(rect(-12.5, -6, 25, 12, 2), light(colour, chance.uniform(0, 0.25)), depth=2, edge=0.8)
                stones += at(x, y, brick, turn=chance.uniform(-9, 9))
    else:
        slabs = (
            [(-31, -31), (4, -31), (-2, -8), (-31, 2)],
            [(6, -31), (31, -31), (31, 6), (12, 10), (0, -7)],
            [(-31, 4), (-1, -6), (10, 11), (3, 31), (-31, 31)],
            [(12, 12), (31, 8), (31, 31), (5, 31)],
        )
        stones = "".join(
            solid(polygon(points, 4), light(colour, 0.08 * i), depth=3, edge=0.8) for i, points in enumerate(slabs)
        )
        stones += "".join(
            fill(oval(chance.uniform(-27, 27), chance.uniform(-27, 27), 1.1), ink(colour), 0.4) for _ in range(16)
        )
    ground = colour if level == 1 else deepen(colour, 0.55)
    return solid(rect(-32.5, -32.5, 65, 65, 6), ground, stones, depth=2, edge=1, outline=ink(colour))


def bedrock():
    strata = "".join(line(f"M-36 {y}q12-5 24 0t24 0t24 0", "#2a1a3c", 2, 0.6) for y in (-22, 0, 22))
    return (
        fill(WHOLE, "#43304f")
        + strata
        + "".join(fill(oval(x, y, 4, 2.4), "#56406a") for x, y in ((-18, -11), (15, 11), (22, -30), (-8, 30)))
    )


def dynamite():
    sticks = "".join(solid(rect(x - 5, -16, 10, 36, 3), "#f5334f", depth=2, edge=1.2) for x in (-9, 9, 0))
    band = solid(rect(-15, -2, 30, 8, 1.5), GOLD, depth=1.2, edge=1)
    return at(
        0,
        1,
        tube("M0-15Q1-24 8-22", "#e8c690", 2, 1),
        sticks,
        band,
        at(9, -22, fill(star(6, 2.6, 6), "#fff0a0")),
        turn=20,
    )


def column_charge():
    arrow = polygon(
        [(0, -24), (13, -10), (5, -10), (5, 10), (13, 10), (0, 24), (-13, 10), (-5, 10), (-5, -10), (-13, -10)], 1.5
    )
    return solid(arrow, GOLD, depth=2, edge=1.6)


def five_moves():
    return solid(oval(0, 0, 19), "#2aa4f5", edge=1.8, outline=WHITE) + numeral("+5", 21, WHITE, "#15317f", 3)


def buried(thing):
    return glow(0, 0, 30, NIGHT, 0.75) + thing


def bottle(colour):
    shape = "M-3-24H3V-15C3-11 8-10 8-4V19Q8 22 5 22H-5Q-8 22-8 19V-4C-8-10-3-11-3-15z"
    return (
        solid(shape, colour, fill(rect(-9, -2, 18, 8), "#fff3df", 0.9), depth=2.4, edge=1.2)
        + line("M-5-6V-4M-1-21V-15", WHITE, 1.4, 0.8)
        + solid(rect(-4, -28, 8, 5, 1.5), GOLD, depth=1, edge=0.9)
    )


def bottles(colour, count):
    back = solid(rect(-31, -6, 62, 37, 4), deepen(colour, 0.6), depth=0, edge=1.3)
    front = solid(rect(-31, 12, 62, 19, 4), colour, fill(rect(-10, 18, 20, 6, 3), ink(colour)), edge=1.3)
    return back + "".join(at(19 * (i - (count - 1) / 2), -2, bottle(colour)) for i in range(count)) + front


def sprayer(colour, filled):
    """A spray can, whose gauge has three steps."""
    steps = "".join(
        fill(rect(-11, 16 - 9.5 * i, 22, 8, 2), light(colour, 0.85) if i < filled else deepen(colour, 0.6))
        for i in range(3)
    )
    gauge = fill(rect(-13.5, -5.5, 27, 32, 4), ink(colour)) + steps
    return (
        solid(rect(-6, -32, 12, 10, 2.5), WHITE, fill(oval(0, -28, 2), colour), depth=1.5, edge=1.2, outline=STEEL_INK)
        + metal("M-21-11Q-19-25 0-25Q19-25 21-11z", edge=1.4)
        + solid(rect(-23, -12, 46, 42, 4), colour, fill(rect(-20, -12, 3.4, 42), WHITE, 0.55), gauge, depth=4, edge=1.5)
        + metal(rect(-25, -14, 50, 5, 2.5), depth=1)
        + metal(rect(-25, 28, 50, 4, 2), depth=1)
    )


def cone(level):
    colour = CONES[level - 1]
    heights = ((-2,), (-11, 4), (-16, -4, 8))[level - 1]
    bands = "".join(line(f"M-20 {y - 2}Q0 {y + 5} 20 {y - 2}", WHITE, 6) for y in heights)
    return solid(
        polygon([(-21, 13), (21, 13), (28, 29), (-28, 29)], 4), deepen(colour, 0.2), depth=2.4, edge=1.4
    ) + solid("M-5-26Q0-30 5-26L18 18Q0 27-18 18z", colour, bands, depth=4, edge=1.4)


def tape():
    """Half a cell of barrier tape; its stripes run on into the next half."""
    band = rect(-20, -9, 40, 18)
    stripes = "".join(fill(f"M{x} 9l10-18h8.5l-10 18z", "#3a2352") for x in range(-34, 30, 17))
    return (
        graded(band, "#ffe666", GOLD)
        + clipped(band, stripes)
        + line("M-20-9H20M-20 9H20", "#8a5212", 1.4)
        + line("M-20-6H20", WHITE, 1.2, 0.4)
    )


def toolbox():
    red = "#e8453c"
    lid = solid(
        polygon([(-25, -29), (25, -29), (30, -10), (-30, -10)], 4),
        deepen(red, 0.15),
        fill(rect(-20, -25, 40, 11, 2), ink(red), 0.5),
        edge=1.4,
    )
    hollow = solid(rect(-30, -12, 60, 22, 3), "#3a1630", depth=0, edge=1.4, outline=ink(red))
    teeth = [polar(8 if i % 2 else 10.5, i * 18) for i in range(20)]
    front = solid(
        rect(-31, 3, 62, 27, 4),
        red,
        fill(rect(-32, 3, 64, 4), light(red, 0.4)),
        at(0, 18, fill(polygon(teeth), WHITE), fill(oval(0, 0, 2.6), red)),
        edge=1.4,
    )
    return lid + hollow + front + mirrored(metal(rect(18, 1, 7, 13, 2), depth=1, edge=0.9))


def pictures():
    yield standing("chains", chains())
    yield standing("padlock", padlock(), box=centred(40))
    yield standing("carton", carton())
    yield standing("toolbox", toolbox())
    yield flat("bedrock", bedrock(), box=TILED)
    yield flat("tape", tape(), box=centred(35, 22))
    for level in (1, 2, 3):
        yield standing(f"crate_{level}", crate(level))
        yield flat(f"rubble_{level}", rubble(level))
        yield standing(f"cone_{level}", cone(level))
    finds = {"wrench": wrench(), "key": key(), "watch": watch(), "goblet": goblet()}
    for name, thing in finds.items():
        yield standing(f"buried/{name}", buried(at(0, 0, thing, scale=0.84)))
    for name, thing in {"dynamite": dynamite(), "moves": five_moves(), "column": column_charge()}.items():
        yield standing(f"buried/{name}", buried(thing))
    for name, colour in COLOURS.items():
        for count in (1, 2, 3):
            yield standing(f"bottles/{name}_{count}", bottles(colour, count))
        for filled in range(4):
            yield standing(f"sprayer/{name}_{filled}", sprayer(colour, filled))
