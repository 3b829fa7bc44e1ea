"""Theo, the decorator: curls, round glasses, a waistcoat and bow tie, and a fan of colour swatches."""

from art.characters import figure
from art.characters.face import Face
from drawkit.colour import BLUE, CORAL, GREEN, light
from drawkit.toon import WHITE, at, clipped, deepen, fill, glow, ink, line, mirrored, oval, polygon, rect, solid, tube

SKIN = "#d99a68"
HAIR = "#4a2c34"
SHIRT = "#f6ecdf"
WAISTCOAT = "#22a39a"
TROUSERS = "#5a4f96"
FRAME = "#2b6f8f"
MUSTARD = "#ffbe2e"
FACE = Face(SKIN, "#8a4a16", "#35202c", "#a4504a", brow_weight=6, eye_size=0.92, lashes=False)

SKULL = "M-55-96C-57-158 58-158 58-96C59-72 60-50 53-33C45-12 24-1 5-1C-16-1-40-11-49-33C-56-50-55-72-55-96z"
CURLS = (
    "M-53-70C-66-80-72-96-66-108C-78-122-68-142-54-144C-56-164-34-174-20-168C-10-184 16-184 26-172"
    "C44-180 64-166 61-148C76-142 78-120 68-110C73-96 66-80 57-71C55-86 54-98 47-110C40-106 30-110 27-118"
    "C18-110 4-112-1-120C-10-112-24-113-29-121C-34-114-40-112-44-113C-50-100-51-86-53-70z"
)
BEARD = (
    "M-58-72L-50-70C-48-52-40-42-28-38C-18-36-14-46 6-44C24-46 30-36 39-39C49-44 53-54 54-70L62-72"
    "V10H-58zM-18-33C-19-16-8-11 6-11C20-11 31-17 30-34C22-40-10-40-18-33z"
)


def head():
    cheeks = glow(-33, -50, 17, "#e8605a", 0.4, 0.7) + glow(43, -50, 14, "#e8605a", 0.4, 0.8)
    beard = f'<path d="{BEARD}" fill="{light(HAIR, 0.04)}" fill-rule="evenodd"/>'
    hair_shadow = at(1, 6, fill(CURLS, figure.flushed(SKIN), 0.7))
    places = ((-48, -128), (-30, -150), (-12, -134), (2, -162), (18, -138), (40, -154), (52, -126), (-58, -104))
    rings = "".join(at(x, y, line("M-8 3A8 8 0 0 1 7-4", light(HAIR, 0.3), 2.6, 0.8), turn=x * 0.5) for x, y in places)
    pencil = solid(rect(-3.5, -26, 7, 40, 1), MUSTARD, fill(rect(-4, -27, 8, 7), CORAL), depth=1.5, edge=1.2)
    pencil += solid(
        polygon([(-3.5, 14), (3.5, 14), (0, 24)]), "#ffe9bd", fill(rect(-2, 20, 4, 5), HAIR), depth=0, edge=1
    )
    return (
        figure.ears(SKIN)
        + figure.flesh(SKULL, SKIN, cheeks, hair_shadow, beard, depth=5)
        + figure.nose(SKIN, 1.15)
        + solid(CURLS, HAIR, rings, depth=6, edge=1.8, outline="#28152a")
        + at(-65, -84, pencil, turn=-22)
    )


def glasses():
    def lens(x):
        glass = oval(x, -68, 21.5, 20)
        glint = clipped(glass, line(f"M{x + 4}-46L{x + 24}-72", WHITE, 5, 0.16))
        return glint + tube(glass, FRAME, 2.6, 0.8)

    return tube("M-43-72L-55-75M52-72L59-75M-1-71Q4.5-76 10-71", FRAME, 2.6, 0.8) + lens(-22) + lens(31)


def swatches():
    def card(colour, turn):
        tones = "".join(fill(rect(-10, -66 + 14 * i, 20, 12.5), light(colour, 0.25 * i)) for i in range(3))
        return at(0, 0, solid(rect(-9, -66, 18, 76, 4), WHITE, tones, depth=0, edge=1.2, outline="#8a6a7a"), turn=turn)

    return "".join(card(colour, -44 + 17 * i) for i, colour in enumerate(("#9267ea", BLUE, GREEN, MUSTARD, CORAL)))


def swatch_arm():
    fist = figure.flesh(
        rect(-15, -13, 30, 28, 11), SKIN, line("M2-5H15M2 2H15M2 8H14", deepen(SKIN, 0.7), 1.3), depth=3
    )
    thumb = figure.flesh("M-13-2C-14-16-2-24 3-18C6-13-1-9-1-2z", SKIN, depth=2)
    lower = figure.flesh("M-82-90C-78-76-60-78-58-92L-84-126L-100-114z", SKIN)
    sleeve = at(-figure.SHOULDER[0], figure.SHOULDER[1], figure.upper_arm(SHIRT), turn=18)
    return sleeve, lower + at(-96, -128, swatches(), fist, thumb, turn=-18)


def body():
    shirt = "M-19-188Q-46-182-56-166C-54-120-48-80-47-30H47C48-80 54-120 56-166Q46-182 19-188L2-172z"
    front = "M2-108L26-184Q38-181 46-176C42-150 46-134 52-124C50-90 48-60 51-34L18-16L2-34z"
    checks = "".join(line(f"M{x}-190V0", light(WAISTCOAT, 0.4), 1, 0.4) for x in range(10, 56, 12))
    welt = line("M22-66L42-69", ink(WAISTCOAT), 3, 0.7)
    half = solid(front, WAISTCOAT, checks, welt, depth=5, edge=1.7)
    buttons = "".join(solid(oval(3, y, 4), MUSTARD, depth=1.2, edge=1) for y in (-96, -74, -52))
    collar = solid("M0-172L17-194L28-183L17-160z", WHITE, depth=2, edge=1.4, outline=ink(SHIRT), shadow="#c9b6c9")
    wing = solid(
        polygon([(0, 0), (23, -13), (23, 13)], 5), MUSTARD, line("M6 0H15", ink(MUSTARD), 1.2, 0.6), depth=2, edge=1.4
    )
    tie = at(2, -167, mirrored(wing), solid(rect(-5, -6, 10, 12, 4), MUSTARD, depth=2, edge=1.4))
    hips = figure.trousers("M-54-4L-48-44H48L54-4", TROUSERS, "#b5683a", line("M1-30V24", ink(TROUSERS), 1.6))
    placket = line("M2-170V-100", deepen(SHIRT, 0.35), 1.4) + fill(
        oval(6, -144, 1.8) + oval(6, -126, 1.8), deepen(SHIRT, 0.5)
    )
    sleeve, hand = swatch_arm()
    return (
        sleeve
        + figure.neck(SKIN, 16)
        + solid(shirt, SHIRT, placket, depth=6, edge=1.7)
        + hips
        + at(2, 0, half, flip=True)
        + half
        + buttons
        + at(2, 0, mirrored(collar))
        + tie
        + hand
    )


THEO = figure.Figure(
    name="theo",
    face=FACE,
    sleeve=SHIRT,
    back_hair=solid(oval(1, -92, 61, 56), HAIR, outline="#28152a"),
    head=head(),
    body=body(),
    over_eyes=glasses(),
    portrait_colour="#ffc96e",
)


def pictures():
    return figure.parts(THEO)
