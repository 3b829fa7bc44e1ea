"""What the board's drawings share. A cell is 68 units; pieces are shown at 1.1 times their size, so they fit 58."""

from drawkit.picture import Picture, centred
from drawkit.toon import WHITE, at, fill, oval, shadowed, solid

COLOURS = {
    "red": "#f5334f",
    "orange": "#ff8a1f",
    "yellow": "#ffd42a",
    "green": "#3fcf55",
    "blue": "#2aa4f5",
    "purple": "#b04cf0",
}
CELL = 68
NIGHT = "#1b1038"
GOLD = "#ffc928"
STEEL = "#c5d2ea"
STEEL_INK = "#43406f"
WATER = "#39c4ee"
PAINT = "#ff7ab8"
MOULD = "#93c93a"
PUPIL = "#35204a"


def flat(name, *parts, box=centred(72), **fields):
    return Picture(f"board/{name}", box, "".join(parts), **fields)


def standing(name, *parts, box=centred(76), **fields):
    """A thing that stands on the board, with its contact shadow."""
    return flat(name, shadowed(*parts, drop=2, blur=1.1, opacity=0.5, colour=NIGHT), box=box, **fields)


def metal(path, *details, colour=STEEL, depth=2, edge=1.2):
    return solid(path, colour, *details, depth=depth, edge=edge, outline=STEEL_INK, shadow="#6f74ad")


def rivet(x, y, radius=2, colour=STEEL):
    return fill(oval(x + 0.3, y + 0.5, radius + 0.5), NIGHT, 0.55) + solid(
        oval(x, y, radius), colour, depth=0.8, edge=0
    )


def eye(x, y, radius=4, look=(0.25, 0.1), outline=PUPIL):
    pupil = at(look[0] * radius, look[1] * radius, bead_eye(0, 0, radius * 0.58))
    return at(x, y, fill(oval(0, 0, radius + 0.8), outline), fill(oval(0, 0, radius), WHITE), pupil)


def bead_eye(x, y, radius=2.2):
    return fill(oval(x, y, radius), PUPIL) + fill(oval(x - radius * 0.3, y - radius * 0.35, radius * 0.38), WHITE)


def numeral(text, size, colour, outline, width=4):
    """Digits centred on the origin."""
    style = f'font-family="Comfortaa" font-weight="700" font-size="{size}" text-anchor="middle" stroke-linejoin="round"'
    return "".join(
        f'<text y="{size * 0.39:.1f}" {style} fill="{paint}" stroke="{paint}" stroke-width="{thick}">{text}</text>'
        for paint, thick in ((outline, size * 0.06 + width), (colour, size * 0.06))
    )
