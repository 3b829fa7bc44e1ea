"""The game's name in fat, golden letters under a roof with a gem in its gable."""

from art.icons import things
from drawkit.colour import CORAL, GREEN
from drawkit.picture import Picture, centred
from drawkit.toon import WHITE, at, deepen, glow, line, mirrored, polygon, rect, shadowed, solid, sparkle, tube

# Each letter's centre line, standing on y = 0, and how far it moves the pen.
LETTERS = {
    "G": ("M66-70C44-92 0-80 0-40C0 10 74 12 72-36H46", 94),
    "e": ("M3-24L43-28C42-58 0-58 0-25C0 2 28 5 41-5", 64),
    "m": ("M0 0V-50M0-30C2-56 31-56 31-30V0M31-30C33-56 62-56 62-30V0", 84),
    "s": ("M33-46C20-54 1-50 2-38C3-23 34-28 34-12C34 2 12 3 0-5", 56),
    "t": ("M10-70V-16Q10 2 29-1M-1-49H28", 49),
    "a": ("M45-50V0M45-25C45-59 0-59 0-25C0 9 45 9 45-25", 67),
    "d": ("M45-80V0M45-25C45-59 0-59 0-25C0 9 45 9 45-25", 45),
}
NAME = "Gemstead"
WEIGHT = 17
GILDING = (
    '<linearGradient id="gilding" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="-70" y2="8">'
    '<stop stop-color="#fffbd8"/><stop offset=".45" stop-color="#ffdf4e"/><stop offset="1" stop-color="#ffa41f"/>'
    "</linearGradient>"
)


def lettering(colour, width, dx=0, dy=0, opacity=1):
    """One layer of the name, along a gentle arch."""
    x, strokes = -sum(LETTERS[letter][1] for letter in NAME) / 2, []
    for letter in NAME:
        path, advance = LETTERS[letter]
        middle = x + advance / 2
        stroke = at(-advance / 2, 0, line(path, colour, width))
        strokes.append(at(middle + dx, middle * middle / 3400 + dy, stroke, turn=middle / 34))
        x += advance
    return at(0, 0, *strokes, opacity=opacity)


def gable():
    chimney = solid(rect(70, -150, 26, 56, 3), "#d9694f") + solid(rect(65, -157, 36, 12, 4), "#fff3df")
    wall = solid(polygon([(-165, -56), (0, -158), (165, -56)]), "#fff3df", glow(0, -100, 50, "#e6b8ff"))
    roof = tube("M-152-66L0-160L152-66", CORAL, 20, 3.5)
    return chimney + wall + roof + at(0, -102, things.gem(), scale=1.25)


def sprig():
    leaf = solid("M0 0C-16-12-14-36 0-50C14-36 16-12 0 0z", GREEN, line("M0-4V-36", deepen(GREEN, 0.5), 1.6))
    return "".join(at(168, -56, leaf, turn=turn, scale=size) for turn, size in ((10, 0.9), (75, 0.9), (42, 1.15)))


def pictures():
    plaque = lettering(WHITE, WEIGHT + 33, dy=4) + lettering("#42177a", WEIGHT + 25, dy=4)
    plaque += line("M-226-22Q0-62 226-14", "#42177a", 44)  # closes the gaps inside the letters
    plaque += lettering("#7a35c9", WEIGHT + 17, dy=2)
    letters = lettering("#5a2208", WEIGHT + 5, dy=4) + lettering("#d9700f", WEIGHT + 1, dy=4)
    letters += lettering("url(#gilding)", WEIGHT) + lettering(WHITE, 3.4, -2.6, -3.4, 0.7)
    jewels = "".join(
        at(x, y, things.gem(colour), scale=0.62, turn=x / 4)
        for x, y, colour in ((-52, 42, "#f5334f"), (52, 42, "#2aa4f5"), (0, 44, "#4cc63f"))
    )
    glints = sparkle(-236, -62, 15) + sparkle(250, -62, 11)
    body = GILDING + shadowed(mirrored(sprig()), gable(), plaque, letters, jewels, glints, drop=6, blur=4, opacity=0.45)
    yield Picture("ui/logo", centred(520, 240), at(0, 42, body, scale=0.86), density=1.6)
