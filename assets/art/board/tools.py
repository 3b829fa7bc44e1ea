"""What is found under tiles and in rubble."""

from art.board.common import GOLD, PUPIL, STEEL, STEEL_INK, metal, standing
from drawkit.picture import centred
from drawkit.toon import WHITE, at, deepen, fill, line, mirrored, oval, polar, rect, shine, solid, sparkle, tube


def trowel():
    """Upright, to fill one cell by two."""
    blade = "M0-62C12-44 29-12 28-2Q27 8 0 10Q-27 8-28-2C-29-12-12-44 0-62z"
    sheen = fill("M0-62V10H-30V-62z", WHITE, 0.35) + fill("M-30-6L30-40V-30L-30 4z", WHITE, 0.4)
    grip = solid(rect(-9.5, 22, 19, 41, 9), "#ef6a3c", fill(oval(0, 55, 2.6), "#6b2a1a"), depth=4, edge=1.5)
    return (
        metal(blade, sheen, depth=3, edge=1.6)
        + tube("M0-10V20", "#8f93c4", 5.5, 1.3, STEEL_INK)
        + grip
        + line("M-4.5 30V47", WHITE, 2.2, 0.6)
        + solid(rect(-8.5, 16, 17, 10, 2.5), GOLD, depth=2, edge=1.3)
    )


def wrench():
    shape = "M-6-31V-19L0-15L6-19V-31C20-26 19-8 6-4V20C13 27 7 35 0 35C-7 35-13 27-6 20V-4C-19-8-20-26-6-31z"
    return at(
        0,
        0,
        metal(shape, fill(oval(0, 27, 3.4), STEEL_INK), line("M0 0V16", "#2aa4f5", 5), depth=2.4, edge=1.6),
        shine(-11, -18, 4, 1.6, -80),
        turn=42,
    )


def key():
    bronze = "#e8924a"
    shaft = solid("M-3.5-6H3.5V12H13V18H8V22H14V29H-3.5z", bronze, depth=1.6, edge=1.5)
    return at(
        0,
        0,
        shaft,
        tube(oval(0, -17, 10), bronze, 6.5, 1.5),
        solid(rect(-7, -5, 14, 5, 2), bronze, depth=1, edge=1.2),
        turn=-40,
    )


def watch():
    ticks = "".join(fill(oval(*polar(13.5, 30 * i, 0, 5), 0.8 if i % 3 else 1.4), PUPIL) for i in range(12))
    return (
        tube(oval(0, -23, 6.5, 5), STEEL, 2.6, 1.2, STEEL_INK)
        + metal(rect(-4, -22, 8, 7, 1.5))
        + metal(oval(0, 5, 22), depth=3, edge=1.6)
        + solid(oval(0, 5, 17), "#fff6e2", depth=0, edge=0.7, outline=STEEL_INK)
        + ticks
        + line("M0-6V5L7 9", PUPIL, 2.2)
    )


def goblet():
    return (
        mirrored(tube("M15-19C30-22 27-3 11-1", GOLD, 3.4, 1.3))
        + solid("M-3 4H3V17Q14 20 15 27H-15Q-14 20-3 17z", GOLD, depth=2, edge=1.5)
        + solid("M-19-24H19C19 0 9 8 0 8C-9 8-19 0-19-24z", GOLD, depth=4, edge=1.5)
        + solid(oval(0, -24, 19, 4), deepen(GOLD, 0.3), depth=0, edge=1.2)
        + solid(oval(0, -8, 5, 6), "#f5334f", depth=1.5, edge=1)
        + sparkle(-12, -14, 6)
    )


def pictures():
    yield standing("trowel_small", trowel(), box=centred(68, 136), density=2.7)
    yield standing("trowel_large", trowel(), box=centred(68, 136), density=4.5)
