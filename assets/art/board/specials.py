"""The special pieces, and the pieces that are goals: blueprints, ducks and house numbers."""

from art.board.common import COLOURS, GOLD, NIGHT, STEEL_INK, bead_eye, eye, flat, metal, numeral, rivet, standing
from art.board.gems import CUTS, gem
from drawkit.colour import light, mix
from drawkit.picture import centred
from drawkit.toon import (
    WHITE,
    at,
    clipped,
    crescent,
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
    sparkle,
    star,
    tube,
)

BLUEPRINT = "#2f7fe0"
CHALK = "#e6f6ff"


def bomb(name):
    colour = COLOURS[name]
    emblem = polygon([(x * 0.5, y * 0.5) for x, y in CUTS[name][0]], 1)
    blast = (
        fill(star(21, 14, 10, 1), light(colour, 0.85))
        + line(emblem, ink(colour), 2.4)
        + graded(emblem, light(colour), deepen(colour))
    )
    shell = solid(oval(0, 0, 24.5), colour, at(1, 1.5, blast, scale=0.8), depth=6, edge=1.8)
    return (
        tube("M12-17Q15-29 22-25", "#e8c690", 2.6, 1.1)
        + at(11, -17.5, metal(rect(-7.5, -5.5, 15, 11, 2.5), colour="#8f93c4"), turn=32)
        + at(-1, 3, shell, shine(-13, -14, 5.5, 2.8, -42))
    )


def line_gem(name, turn=0):
    """The body of a line bomb; its arrows are a picture of their own."""
    stripes = "".join(line(f"M-30 {y}H30", WHITE, width, 0.9) for y, width in ((-10, 2.2), (0, 4.5), (10, 2.2)))
    return at(0, 0, gem(name, glint=False), clipped(polygon(CUTS[name][0]), at(0, 0, stripes, turn=turn)), scale=0.96)


def arrows():
    head = polygon([(15, -17), (32, 0), (15, 17), (19, 0)], 2.2)
    return mirrored(line(head, "#5b2a5e", 3.4) + graded(head, WHITE, "#fff0b0", GOLD))


def prism():
    wedges = ""
    for i, colour in enumerate(COLOURS.values()):
        rim = [polar(26, 60 * i + step) for step in (0, 30, 60)]
        inner = [polar(14, 60 * i + step) for step in (0, 60)]
        wedges += fill(polygon([(0, 0), *rim]), colour) + fill(polygon([inner[0], rim[0], rim[1]]), light(colour, 0.4))
        wedges += fill(polygon([inner[1], rim[1], rim[2]]), deepen(colour, 0.25))
        wedges += fill(polygon([(0, 0), *inner]), mix(colour, WHITE, 0.3)) + line(
            polygon([*inner, rim[1]]), WHITE, 0.5, 0.6
        )
    return wedges


def prism_glass():
    """What stays still while the prism turns inside it."""
    ball = oval(0, 0, 25)
    return (
        clipped(ball, crescent(ball, -3, -4, NIGHT, 0.28))
        + line(oval(0, 0, 26), "#7a3d12", 5.4)
        + line(oval(0, 0, 26), GOLD, 3)
        + line("M-24-10A26 26 0 0 1 6-25.3", WHITE, 1.4, 0.9)
        + glow(0, 0, 16, WHITE, 0.9)
        + sparkle(0, 0, 15)
        + at(0, 0, sparkle(0, 0, 8), turn=45)
        + shine(-11, -14, 7, 3, -38, 0.65)
    )


def saw():
    teeth = [
        point
        for i in range(14)
        for point in (polar(28.5, i * 360 / 14), polar(22, i * 360 / 14 + 4), polar(24, i * 360 / 14 + 17))
    ]
    sheen = "".join(fill(polygon([(0, 0), polar(40, a), polar(40, a + 28)]), WHITE, 0.6) for a in (-60, 120))
    slots = "".join(at(0, 0, line("M-5-16A17 17 0 0 1 5-16", STEEL_INK, 2), turn=90 * i + 20) for i in range(4))
    return (
        metal(polygon(teeth, 0.6), sheen, line(oval(0, 0, 20), "#8f93c4", 0.8), slots, depth=1.5, edge=1.4)
        + solid(oval(0, 0, 11), "#ef7b66", depth=2, edge=1.2)
        + metal(polygon([polar(5, 60 * i) for i in range(6)]), depth=1)
    )


def chameleon():
    skin = "#35d6b0"
    bands = "".join(
        line(f"M{x}-14l-3 24", colour, 4.4)
        for x, colour in zip((-11, -5.5, 0, 5.5), ("#b04cf0", "#f5334f", "#ff8a1f", "#ffd42a"))
    )
    return (
        tube("M-11 1C-24 0-25 16-16 16C-10 16-11 8-16 9.5", "#2aa4f5", 3.8, 1.1)
        + tube("M-6 4L-4 10M6 4L8 10", skin, 3, 1.1)
        + solid("M-14 3C-14-14 10-14 12 0Q2 9-14 3z", skin, bands, depth=2, edge=1.2)
        + solid("M8-12Q22-12 25 1Q18 7 8 3z", skin, depth=2, edge=1.2)
        + eye(15, -4, 3.6, outline=ink(skin))
        + line("M17 2.500Q21 3 24 1", ink(skin), 1)
    )


def colour_ring():
    return "".join(
        at(
            0,
            0,
            line("M-12-26.400A29 29 0 0 1 12-26.4", NIGHT, 5, 0.7),
            line("M-12-26.400A29 29 0 0 1 12-26.4", colour, 3),
            turn=60 * i,
        )
        for i, colour in enumerate(COLOURS.values())
    )


def blueprint(plan):
    grid = "".join(line(f"M{n}-30V30M-30 {n}H30", CHALK, 0.5, 0.25) for n in range(-24, 30, 6))
    sheet = solid(
        rect(-22, -21, 48, 42, 2), BLUEPRINT, grid, at(4, 0, line(plan, CHALK, 2)), depth=2, edge=1.5, outline="#14306e"
    )
    roll = solid(
        rect(-28, -25, 12, 50, 5),
        "#dcecff",
        fill(rect(-28, -3, 12, 6), "#ef7b66"),
        depth=3,
        edge=1.3,
        outline="#14306e",
        shadow="#5f8fdc",
    )
    return at(0, 0, sheet, roll, line("M-25-21a3 1.8 0 1 1 3 1.8", BLUEPRINT, 1.2), turn=-7)


PLANS = (
    "M-15-1L0-14L15-1M-11-4V14H11V-4M-3 14V4H3V14M7-8V-13H10V-6",
    "M-14-14H15V14H4M-4 14H-14V-14M-14-1H-6M0-1H3V-14M8 3H15M-4 14V7A8 8 0 0 1 4 14",
    "M-10-2V-8Q-10-12-6-12H6Q10-12 10-8V-2M-9 4V0A3 3 0 0 0-15 0V9H15V0A3 3 0 0 0 9 0V4zM-11 9V13M11 9V13",
)


def duck():
    wing = solid("M-12 6Q0 2 6 9Q2 19-8 16Q-13 13-12 6z", "#ffbd22", depth=1.5, edge=0.9)
    return (
        solid("M-26-3Q-17 4-6 0H14C28 8 22 25 0 25C-20 25-27 12-26-3z", "#ffd42a", depth=4, edge=1.5)
        + wing
        + solid("M17-12Q27-13 28-9Q26-2 16-4z", "#ff7a1f", depth=1.2, edge=1.2)
        + solid(oval(6, -11, 13.5), "#ffd42a", depth=3, edge=1.5)
        + bead_eye(11, -13, 2.6)
        + fill(oval(8, -6, 3, 2), "#ff8a5c", 0.6)
        + shine(0, -18, 4, 2.2)
    )


def house_number(number, colour):
    plate = polygon([(0, -28), (25, -12), (25, 25), (-25, 25), (-25, -12)], 5)
    trim = at(0, 0, line(plate, light(colour, 0.85), 1.8, 0.9), scale=0.83)
    return (
        solid(plate, colour, trim, edge=1.6)
        + at(0, 3, numeral(number, 29, WHITE, ink(colour)))
        + rivet(0, -17.5, 1.6, GOLD)
    )


def waiting_number(number):
    slab = "#8d88a8"
    return (
        solid(rect(-31, -31, 62, 62, 7), slab, edge=1.5)
        + fill(polygon([(0, -25), (22, -11), (22, 23), (-22, 23), (-22, -11)], 4), deepen(slab, 0.35))
        + at(0, 3, numeral(number, 28, light(slab, 0.6), deepen(slab, 0.7), 3))
        + "".join(rivet(x, -24) for x in (-24, 24))
    )


def extra_moves():
    return solid(oval(0, 0, 15, 11), "#2aa4f5", depth=2, edge=1.4, outline=WHITE) + numeral(
        "+5", 15, WHITE, "#15317f", 2
    )


def pictures():
    for name, colour in COLOURS.items():
        yield standing(f"bomb/{name}", bomb(name))
        yield standing(f"line_h/{name}", line_gem(name))
        yield standing(f"line_v/{name}", line_gem(name, turn=90))
        for number in range(1, 10):
            yield standing(f"number/{name}_{number}", house_number(number, colour), box=centred(64))
    for number in range(1, 10):
        yield standing(f"number/waiting_{number}", waiting_number(number))
    for index, plan in enumerate(PLANS, 1):
        yield standing(f"blueprint_{index}", blueprint(plan))
    yield standing("line_arrows", arrows())
    yield standing("prism", prism(), density=2.5)
    yield flat("prism_glass", prism_glass(), density=2.5)
    yield flat("saw", saw(), box=centred(64), density=3.5)
    yield standing("chameleon", chameleon())
    yield flat("colour_ring", colour_ring())
    yield standing("duck", duck())
    yield standing("extra_moves", extra_moves(), box=centred(40, 32))
