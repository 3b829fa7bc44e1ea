"""The icons of the goal panel: the board's own things, made to read alone."""

from art.board import blocks, creatures, ground, plumbing, specials, tools
from art.board.common import PAINT, STEEL_INK, metal
from drawkit.picture import Picture, centred
from drawkit.toon import at, line, oval, shadowed, shine, solid


def paint_tin():
    spill = solid(
        "M-22-16H22V-6Q22-1 17-1T12-6V4Q12 9 7 9T2 4V-4Q-2-9-6-4Q-10 3-14-4Q-22-4-22-10z", PAINT, depth=1.5, edge=1
    )
    return (
        line("M-22-12C-26-37 26-37 22-12", STEEL_INK, 2.4)
        + metal("M-22-15V20C-22 31 22 31 22 20V-15z", line("M-24 14Q0 24 24 14", PAINT, 9), depth=4, edge=1.5)
        + spill
        + metal(oval(0, -15, 22, 7), depth=0)
        + solid(oval(0, -15, 18.5, 4.8), PAINT, depth=0, edge=0.5)
        + shine(-7, -16, 5, 1.3, 0)
    )


def icons():
    """Name, drawing, and the scale at which it fits 64 units."""
    yield "bomb", specials.bomb("red"), 1
    yield "line_h", specials.line_gem("blue") + specials.arrows(), 0.94
    yield "line_v", specials.line_gem("green", turn=90) + at(0, 0, specials.arrows(), turn=90), 0.92
    yield "rainbow", specials.prism() + specials.prism_glass(), 1
    yield "saw", specials.saw(), 0.98
    yield "toolbox", blocks.toolbox(), 0.88
    yield "chameleon", at(-1, -1, specials.chameleon()), 1.18
    yield "blueprint", specials.blueprint(specials.PLANS[0]), 0.95
    yield "lock", at(0, 1.5, blocks.padlock()), 1.75
    yield "safe", creatures.safe("awake"), 0.86
    yield "crate", blocks.crate(1), 0.84
    yield "tile", ground.tile(), 0.82
    yield "trowel", at(0, 0, tools.trowel(), turn=42), 0.56
    yield "paint", paint_tin(), 0.94
    yield "pigeon", creatures.bird("pigeon"), 0.88
    yield "magpie", creatures.bird("magpie"), 0.88
    yield "bottles", blocks.bottles("#3fcf55", 3), 0.88
    yield "number", specials.house_number(1, "#2aa4f5"), 1
    yield "flower", plumbing.flower(True), 0.9
    yield "duck", specials.duck(), 1
    yield "wrench", tools.wrench(), 0.98
    yield "key", tools.key(), 1
    yield "watch", tools.watch(), 0.98
    yield "goblet", tools.goblet(), 1


def pictures():
    for name, drawing, scale in icons():
        yield Picture(
            f"goals/{name}", centred(64), shadowed(at(0, 0, drawing, scale=scale), drop=1.4, blur=0.8), density=1.75
        )
