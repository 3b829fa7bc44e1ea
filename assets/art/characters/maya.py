"""Maya, who owns the home: auburn waves under a headscarf, a coral shirt and dungarees."""

from art.characters import figure
from art.characters.face import Face
from art.icons import things
from drawkit.colour import CORAL, light
from drawkit.toon import WHITE, at, deepen, fill, glow, ink, line, mirrored, oval, solid, tube

SKIN = "#ffd3ae"
HAIR = "#b8532c"
SCARF = "#ffc928"
DENIM = "#4f8fd8"
FACE = Face(SKIN, "#3fae6a", "#7d3220", "#e8566a", brow_weight=3.6, eye_size=1, lashes=True)

SKULL = "M-56-92C-58-156 58-156 58-92C60-70 60-50 49-33C38-16 19-6 5-6C-12-6-34-15-46-33C-56-48-56-70-56-92z"
SWEEP = "M22-140C10-112-22-98-52-96C-56-84-57-74-55-62C-72-76-78-110-62-136C-44-164 2-168 22-140z"
SIDE_LOCK = "M20-140C30-118 44-104 55-96C59-86 59-74 57-64C74-80 76-112 62-134C52-150 32-154 20-140z"


def strands(path, width=1.8):
    return line(path, deepen(HAIR, 0.55), width, 0.7)


def back_hair():
    mane = (
        "M0-170C-52-172-84-138-82-92C-81-70-94-58-92-36C-91-20-82-16-88 2C-94 26-72 46-50 38C-40 50-18 46 0 40"
        "C20 48 42 50 52 38C76 46 96 24 89 2C84-14 93-22 93-38C94-58 82-70 82-92C84-138 54-170 0-170z"
    )
    waves = strands("M-72-70C-84-44-68-26-75-4C-80 14-68 26-56 26M-60-36C-64-18-54-8-58 10")
    sheen = line("M-79-56Q-85-40-80-26M-80 8Q-79 20-70 27", light(HAIR, 0.45), 3, 0.7)
    nape = glow(2, -8, 62, deepen(HAIR, 0.9), 0.95)
    return solid(mane, deepen(HAIR, 0.08), nape, mirrored(waves), sheen, depth=8, edge=1.8)


def head():
    cheeks = glow(-33, -45, 19, "#ff7a86", 0.55, 0.75) + glow(43, -45, 16, "#ff7a86", 0.55, 0.8)
    spots = ((-34, -48), (-27, -45), (-21, -49), (33, -48), (40, -45), (45, -49))
    freckles = "".join(fill(oval(x, y, 1.1), deepen(SKIN, 0.55), 0.7) for x, y in spots)
    fringe_shadow = at(1, 6, fill(SWEEP + SIDE_LOCK, figure.flushed(SKIN), 0.55))
    hoops = "".join(tube(oval(x, -41, 6, 9), SCARF, 2.6, 1) for x in (-58, 60))
    band = "M-74-104C-80-150-40-174 0-174C44-174 80-148 74-104C60-140 40-150 0-150C-40-150-62-136-74-104z"
    dots = "".join(
        fill(oval(x, y, 2.6), WHITE, 0.9)
        for x, y in ((-62, -143), (-44, -158), (-22, -166), (2, -167), (26, -163), (48, -153), (64, -138))
    )
    shine = line("M-54-122C-44-140-24-148-6-146M-40-118Q-26-124-16-132", light(HAIR, 0.5), 3.6, 0.75)
    return (
        figure.ears(SKIN)
        + hoops
        + figure.flesh(SKULL, SKIN, cheeks, freckles, fringe_shadow, depth=5)
        + figure.nose(SKIN, 0.85)
        + solid(band, SCARF, dots, edge=1.7)
        + solid(SIDE_LOCK, HAIR, strands("M32-138Q58-122 63-92"), depth=4, edge=1.7)
        + solid(SWEEP, HAIR, strands("M12-140C-4-118-34-108-58-106M-62-110Q-66-92-61-80"), shine, depth=5, edge=1.7)
        + at(-40, -160, things.bow(SCARF), turn=-30, scale=1.05)
    )


def body():
    shirt = "M-22-184Q-44-180-52-166C-50-130-42-104-38-76H38C42-104 50-130 52-166Q44-180 22-184C20-156-18-156-22-184z"
    stripes = "".join(line(f"M-60 {y}Q0 {y + 10} 60 {y}", "#fff0dc", 5, 0.85) for y in range(-166, -70, 16))
    dungarees = "M-54-4C-54-34-44-56-41-82Q-36-84-33-92L-29-136H31L35-92Q38-84 41-82C44-56 54-34 54-4"
    thread = light(DENIM, 0.65)
    seams = line("M-25-130H27M-42-72Q0-64 42-72M1-62V22M-48-36Q-28-38-26-62M49-36Q30-38 29-62", thread, 1.4, 0.9, "4 3")
    waist = line("M-42-78Q0-70 42-78", ink(DENIM), 1.6, 0.6)
    dabs = fill(oval(-30, -20, 6, 4) + oval(-20, -13, 2.4), "#7fe0cf") + fill(oval(32, -12, 4.5, 3.4), "#ffdf6e")
    strap = solid("M24-184L36-180L30-130H18z", DENIM, depth=2, edge=1.5) + solid(
        oval(24, -130, 5.5), SCARF, depth=1.5, edge=1.2
    )
    pocket = solid(
        "M-15-118H19V-100Q19-88 2-86Q-15-88-15-100z", light(DENIM, 0.12), depth=2, edge=1.3, outline=ink(DENIM)
    )
    hand_on_hip = at(-figure.SHOULDER[0], figure.SHOULDER[1], figure.arm(SKIN, CORAL, -36, 84), flip=True)
    return (
        hand_on_hip
        + figure.neck(SKIN, 13)
        + solid(shirt, CORAL, stripes, depth=6, edge=1.7)
        + tube("M-22-183C-18-156 20-156 22-183", light(CORAL, 0.2), 4, 1.2)
        + figure.trousers(dungarees, DENIM, SCARF, seams, waist, dabs)
        + at(1, 0, mirrored(strap))
        + pocket
        + at(2, -103, things.heart("#ff7a86"), scale=0.27)
    )


MAYA = figure.Figure(
    name="maya",
    face=FACE,
    sleeve=CORAL,
    back_hair=back_hair(),
    head=head(),
    body=body(),
    over_eyes=solid("M22-138C14-122 16-108 26-100C22-112 26-124 30-130z", HAIR, depth=1.5, edge=1.3),
    portrait_colour="#7fd8c8",
)


def pictures():
    return figure.parts(MAYA)
