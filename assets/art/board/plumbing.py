"""What belongs with water: pipes, taps, lifebuoys and the flower that waits for it."""

from art.board.common import GOLD, PUPIL, WATER, bead_eye, metal, rivet, standing
from drawkit.picture import centred
from drawkit.toon import WHITE, at, fill, line, mirrored, oval, polar, polygon, rect, shine, solid, tube

COPPER = "#e8924a"
LEAF = "#46b848"


def drop(size=1):
    return at(
        0,
        0,
        solid("M0-27C8-13 20-3 20 8A20 19 0 0 1-20 8C-20-3-8-13 0-27z", WATER, depth=4, edge=1.6),
        shine(-9, 3, 6, 3, -65),
        scale=size,
    )


def pipe():
    """Its mouth is at the bottom, on the edge of the cell below."""
    sheen = fill(rect(-14, -20, 5, 60), WHITE, 0.55)
    return (
        solid(rect(-21, 2, 42, 26, 5), COPPER, sheen, depth=5, edge=1.5)
        + solid(rect(-30, 22, 60, 13, 4), GOLD, sheen, edge=1.5)
        + "".join(rivet(x, 28.5, 1.9) for x in (-22, 0, 22))
        + solid(rect(-25, -1, 50, 8, 3), COPPER, sheen, depth=2, edge=1.4)
    )


def hand_wheel(radius=20):
    spokes = "".join(polygon([polar(radius, a), polar(-radius, a)]) for a in (0, 60, 120))
    return (
        tube(spokes, "#f5334f", radius * 0.2, 1.1)
        + tube(oval(0, 0, radius), "#f5334f", radius * 0.3, 1.3)
        + metal(oval(0, 0, radius * 0.28), depth=1)
    )


def tap():
    tiles = line("M-32 0H32M0-32V32", "#9ccfe0", 1.6)
    return (
        solid(rect(-31, -31, 62, 62, 7), "#e2f5fa", tiles, edge=1.3, outline="#2b7f92", shadow="#7fb0d0")
        + solid(oval(-19, 1, 6, 11), GOLD, depth=1.5, edge=1.2)
        + tube("M-17 1H5Q15 1 15 11", GOLD, 10, 1.3)
        + tube("M-2-4V-15", GOLD, 4.4, 1.2)
        + tube("M-12-17H8", "#2aa4f5", 6, 1.2)
        + solid(rect(7.5, 10, 15, 5, 2), GOLD, depth=1, edge=1.1)
        + at(15, 24, drop(0.26))
    )


def lifebuoy():
    ring = oval(0, 0, 10.5)
    return tube(ring, WHITE, 7, 1.2, "#6c0f36") + line(ring, "#f5334f", 7, dash="8.25 8.25").replace(
        'linecap="round"', 'linecap="butt"'
    )


def flower(watered):
    petal = "#ff7ab8" if watered else "#d9b8c8"
    green = LEAF if watered else "#a0a85a"
    petals = "".join(solid(oval(*polar(11, 45 * i), 6), petal, depth=1.5, edge=1) for i in range(8))
    mouth = line("M-3 2.5Q0 6 3 2.5" if watered else "M-2.6 4.6Q0 2 2.6 4.6", PUPIL, 1.2)
    head = (
        petals
        + solid(oval(0, 0, 9), GOLD, depth=1.6, edge=1)
        + bead_eye(-3.4, -1.6, 1.6)
        + bead_eye(3.4, -1.6, 1.6)
        + mouth
    )
    leaves = mirrored(at(1, 9, solid("M0 0Q8-9 19-2Q9 6 0 0z", green, depth=1.2, edge=1.1), turn=-18 if watered else 4))
    pot = solid(polygon([(-14, 17), (14, 17), (11, 31), (-11, 31)], 2), "#e0684a", edge=1.3) + solid(
        rect(-17, 12, 34, 8, 2.5), "#e87a55", depth=1.5, edge=1.3
    )
    return (
        tube("M0 14V-6", green, 3, 1)
        + leaves
        + pot
        + (at(0, -13, head) if watered else at(5, -11, head, turn=24, scale=0.95))
    )


def pictures():
    yield standing("pipe", pipe(), box=centred(76, 84))
    yield standing("hand_wheel", hand_wheel(10), box=centred(32))

    yield standing("tap", tap())
    yield standing("lifebuoy", lifebuoy(), box=centred(40))
    yield standing("flower_thirsty", flower(False))
    yield standing("flower_watered", flower(True))
