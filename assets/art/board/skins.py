"""The skins that can be bought. As with the gems, each colour has a silhouette of its own."""

from art.board.common import COLOURS, PUPIL, bead_eye, eye, standing
from drawkit.colour import light
from drawkit.picture import centred
from drawkit.toon import at, deepen, fill, ink, line, mirrored, oval, polar, polygon, shine, solid, star, tube

LEAF = "#46b848"
STALK = "#9a6136"


def body(path, colour, *details, depth=4):
    return solid(path, colour, *details, depth=depth, edge=1.5)


def leaf(x, y, turn, size=1):
    blade = solid("M0 0Q7-8 17 0Q7 7 0 0z", LEAF, line("M1 0H12", ink(LEAF), 0.8, 0.6), depth=1.2, edge=1.1)
    return at(x, y, blade, turn=turn, scale=size)


def smile(x, y, width=3.5):
    return line(f"M{x - width} {y}Q{x} {y + width} {x + width} {y}", PUPIL, 1.3)


def strawberry(colour):
    places = ((-14, -3), (-4, -4), (6, -4), (15, -3), (-10, 6), (1, 5), (11, 6), (-5, 14), (6, 14), (0, 21))
    seeds = "".join(
        fill(oval(x, y + 0.7, 1.7, 2.5), deepen(colour, 0.5)) + fill(oval(x, y, 1.1, 1.9), "#ffe9a0") for x, y in places
    )
    berry = body("M0-17C14-24 27-15 23 0C20 13 8 27 0 27C-8 27-20 13-23 0C-27-15-14-24 0-17z", colour, seeds)
    crown = at(0, -17, solid(star(16, 6.5, 6, 1.5), LEAF, depth=2, edge=1.4), scale=(1, 0.6))
    return berry + shine(-16, -9, 4, 2.2, -60) + crown + tube("M0-19Q0-24 3-26", LEAF, 2.6, 1)


def orange(colour):
    pores = "".join(
        fill(oval(*polar(r, a, 0, 2), 0.9), deepen(colour, 0.4), 0.7)
        for r, a in ((14, 100), (18, 120), (12, 140), (17, 155), (9, 175), (17, 190), (19, 85))
    )
    dimple = line("M-5-15Q0-12 5-15", deepen(colour, 0.5), 1.2)
    return (
        body(oval(0, 2.5, 24.5, 23.5), colour, pores, dimple, depth=5)
        + shine(-12, -8, 6, 3.4, -48)
        + tube("M0-16V-22", STALK, 2.6, 1)
        + leaf(1, -20, -14, 1.05)
    )


def lemon(colour):
    shape = "M-30 0Q-29-4-24-6C-17-23 17-23 24-6Q29-4 30 0Q29 4 24 6C17 23-17 23-24 6Q-29 4-30 0z"
    pores = "".join(fill(oval(x, y, 0.9), deepen(colour, 0.4), 0.7) for x, y in ((4, 9), (10, 6), (-3, 11), (15, 2)))
    return at(0, 0, body(shape, colour, pores), shine(-3, -11, 10, 2.8, 0), turn=-42, scale=1.04)


def pear(colour):
    shape = "M0-21C12-21 9-8 17 1C28 14 16 27 0 27C-16 27-28 14-17 1C-9-8-12-21 0-21z"
    freckles = "".join(
        fill(oval(x, y, 0.9), deepen(colour, 0.5), 0.7) for x, y in ((8, 14), (13, 10), (4, 19), (12, 17))
    )
    return (
        tube("M0-19Q0-24-4-26", STALK, 2.8, 1)
        + body(shape, colour, freckles, depth=4.5)
        + shine(-12, 7, 6, 2.8, -60)
        + shine(-4, -13, 3.2, 1.7, -75)
        + leaf(1, -22, 4, 0.95)
    )


def blueberry(colour):
    crown = solid(star(12.5, 7, 5, 1.5), deepen(colour, 0.3), depth=1.5, edge=1.3) + fill(oval(0, 0, 4.6), ink(colour))
    return (
        body(oval(0, 3, 26.5, 21.5), colour, fill(oval(-2, -7, 18, 10), light(colour, 0.6), 0.35), depth=5)
        + at(2, -13, crown, scale=(1.05, 0.78))
        + shine(-16, -1, 5, 2.6, -58)
    )


def grapes(colour):
    places = ((0, 19), (-8, 8), (8, 8), (-16, -5), (16, -5), (-8, -13), (8, -13), (0, -3))
    bunch = "".join(body(oval(x, y, 8.4), colour, depth=2.6) + shine(x - 3, y - 3.4, 2.4, 1.5) for x, y in places)
    return tube("M0-16Q-1-23-5-26", STALK, 2.8, 1) + bunch + leaf(0, -21, -10, 0.9)


def crab(colour):
    legs = tube("M15 10Q24 9 25 16M13 15Q20 16 20 23M8 18Q12 20 12 24", colour, 3, 1.2)
    claw = body("M17-7C8-11 10-24 16-25L19-17L24-23C30-16 26-7 17-7z", colour, depth=2)
    side = legs + tube("M15 3Q21-1 19-8", colour, 4, 1.2) + claw
    return (
        mirrored(side)
        + body(oval(0, 7, 20, 14.5), colour)
        + shine(-12, 2, 3.6, 2)
        + eye(-5.5, -6, 4.2, outline=ink(colour))
        + eye(5.5, -6, 4.2, (-0.2, 0.1), ink(colour))
        + smile(0, 7, 5)
    )


def starfish(colour):
    dots = "".join(
        fill(oval(*polar(r, 72 * arm), size), light(colour, 0.75))
        for arm in range(5)
        for r, size in ((14, 1.8), (19.5, 1.3))
    )
    face = bead_eye(-5, -2) + bead_eye(5, -2) + smile(0, 3)
    return at(0, 2, body(star(32, 15, 5, 8), colour, dots, depth=3.4), face, turn=-6)


def scallop(colour):
    rim = [polar(39, angle, 0, 17) for angle in range(-42, 43, 14)]
    shape = f"M0 24L-22 2L{rim[0][0]:.1f} {rim[0][1]:.1f}" + "".join(
        f"A5.4 5.4 0 0 1 {x:.1f} {y:.1f}" for x, y in rim[1:]
    )
    ribs = "".join(
        line(f"M0 23L{x:.1f} {y:.1f}", deepen(colour, 0.38), 1.4)
        + line(f"M1 20L{x + 3.4:.1f} {y - 0.5:.1f}", light(colour, 0.8), 1.4, 0.8)
        for x, y in rim[1:-1]
    )
    hinge = body(polygon([(-12, 13), (12, 13), (13, 25), (-13, 25)], 3), deepen(colour, 0.14), depth=2)
    return hinge + body(shape + "L22 2z", colour, ribs, depth=3) + shine(-17, -9, 4, 1.8, 55)


def turtle(colour):
    skin = light(colour, 0.35)
    flippers = body("M10-9Q24-19 27-4Q20-7 13-1z", skin, depth=1.5) + body(
        "M12 13Q22 16 19 25Q11 25 7 19z", skin, depth=1.5
    )
    plates = line(polygon([polar(8.5, 60 * i + 30, 0, 6) for i in range(6)]), ink(colour), 1.3, 0.7) + "".join(
        line(polygon([polar(r, 60 * i + 30, 0, 6) for r in (8.5, 22)]), ink(colour), 1.3, 0.7) for i in range(6)
    )
    head = body(oval(0, -18, 9, 8.5), skin, depth=2) + bead_eye(-4, -20, 1.9) + bead_eye(4, -20, 1.9)
    return mirrored(flippers) + head + body(oval(0, 6, 18, 19), colour, plates) + shine(-9, -4, 4.4, 2.4, -50)


def fish(colour):
    fin = deepen(colour, 0.18)
    stripes = line("M3-20Q10 0 3 20M11-18Q17 0 11 18", light(colour, 0.7), 3.2, 0.8)
    return (
        body("M14 0L26-14Q29-12 25 0Q29 12 26 14z", fin, depth=1.5)
        + body("M-12-15Q-2-30 11-21L8-12zM-6 16Q0 27 9 22L7 12z", fin, depth=1.5)
        + body("M-27 2C-24-22 12-25 19 0C12 23-22 22-27 2z", colour, stripes)
        + body("M-4 5Q7 1 6 11Q-1 13-4 5z", light(colour, 0.4), depth=1)
        + eye(-14, -4, 4.6, (-0.2, 0), ink(colour))
        + line("M-24 6Q-20 9-17 7", PUPIL, 1.3)
        + shine(-6, -13, 4, 1.7, -8)
    )


def octopus(colour):
    arms = tube("M11 5Q19 20 24 11", colour, 6, 1.4) + tube("M5 7Q6 26 14 22", colour, 6, 1.4)
    spots = "".join(
        fill(oval(x, y, r), light(colour, 0.5), 0.7) for x, y, r in ((9, -18, 2.6), (14, -12, 1.7), (3, -21, 1.5))
    )
    return (
        mirrored(arms)
        + body("M0-26C25-26 25 11 0 11C-25 11-25-26 0-26z", colour, spots)
        + shine(-10, -17, 4.6, 2.6, -45)
        + eye(-6.5, -4, 4.2, outline=ink(colour))
        + eye(6.5, -4, 4.2, (-0.2, 0.1), ink(colour))
        + smile(0, 3, 3)
    )


SKINS = {
    "orchard": (strawberry, orange, lemon, pear, blueberry, grapes),
    "seaside": (crab, starfish, scallop, turtle, fish, octopus),
}


def pictures():
    for skin, drawings in SKINS.items():
        for (name, colour), draw in zip(COLOURS.items(), drawings):
            yield standing(f"{skin}/{name}", draw(colour), box=centred(64), density=1.75)
