"""What the two characters share: limbs, and the cutting of a figure into parts that turn about their joints.

The joints' places are repeated in src/scenes/ui/character.cpp.
"""

from dataclasses import dataclass

from art.characters import face as features
from drawkit.colour import GOLD, light, mix
from drawkit.picture import Picture, centred
from drawkit.toon import at, clipped, deepen, fill, glow, graded, ground_shadow, line, mirrored, oval, rect, solid

NECK = (0, -195)  # from the hips
SHOULDER = (48, -159)
ELBOW = (0, 70)  # from the shoulder, the arm hanging down
PART_BOX = (-160, -240, 320, 500)
DENSITY = 1.6
SOLE = "#fff3df"


@dataclass(frozen=True)
class Figure:
    name: str
    face: features.Face
    sleeve: str
    back_hair: str
    head: str
    body: str
    over_eyes: str  # glasses, a fringe
    portrait_colour: str


def flushed(skin):
    """Skin in shadow stays warm."""
    return mix(skin, "#c8452e", 0.38)


def flesh(path, skin, *details, depth=4):
    outline = deepen(flushed(skin), 0.6)
    return solid(path, skin, *details, depth=depth, edge=1.5, outline=outline, shadow=flushed(skin))


def ears(skin):
    ear = flesh(oval(0, 0, 10, 14), skin, line("M3-7Q-5-6-2 5", deepen(skin, 0.5), 1.8), depth=2)
    return at(-56, -62, ear, turn=-10) + at(57, -63, ear, turn=10, flip=True)


def nose(skin, size=1):
    bridge = line("M3-8Q10 0 7 3Q3 6-3 4", deepen(flushed(skin), 0.3), 2)
    return at(
        5, -50, glow(2, 0, 10, flushed(skin), 0.7), fill(oval(1, -2, 3, 2), light(skin, 0.7), 0.8), bridge, scale=size
    )


def neck(skin, width):
    chin_shadow = fill(oval(3, -205, 30, 16), flushed(skin), 0.7)
    return flesh(
        f"M{-width}-220V-192Q{-width}-182-40-176L0-120L40-176Q{width}-182 {width}-192V-220z", skin, chin_shadow
    )


def upper_arm(sleeve):
    """A sleeve rolled up to the elbow."""
    folds = line("M-8 50Q0 54 8 48M-10 20Q-6 30-9 38", deepen(sleeve, 0.45), 1.6, 0.6)
    cuff = solid(rect(-18, 57, 36, 17, 7), light(sleeve, 0.3), outline=deepen(sleeve, 0.8), edge=1.7)
    return (
        solid("M-18 0C-18-24 19-24 19 2C20 24 17 44 16 62H-15C-17 44-19 22-18 0z", sleeve, folds, depth=6, edge=1.7)
        + cuff
    )


def forearm(skin, is_open):
    arm = "M-12.5 0C-12.5-15 12.5-15 12.5 0C14 20 10 40 8.5 55"
    if is_open:
        hand = (
            "C14 58 20 62 27 69C32 75 26 80 21 76L14 71L18 94C19 101 11 102 10 96L6 81L6 101C6 108-2 108-2 101L-3 82"
            "L-7 98C-9 104-16 102-15 96L-11 79L-17 89C-21 94-26 90-23 85C-18 76-15 66-8.5 55"
        )
        creases = line("M9 64Q3 67 3 74", deepen(skin, 0.45), 1.4, 0.7)
    else:
        hand = "C13 62 15 72 14 82C13 94 6 100 0 99C-6 98-8 92-7 80C-10 88-18 87-16 79C-15 70-12 62-8.5 55"
        creases = line("M-7 80L-6 73M0 97Q3 90 1 83M7 95Q10 88 8 82", deepen(skin, 0.6), 1.3, 0.8)
    return flesh(f"{arm}{hand}C-10 40-14 20-12.5 0z", skin, creases, depth=3)


def arm(figure_skin, sleeve, shoulder_turn, elbow_turn):
    """A whole arm from its shoulder, for the side that does not move. Turns are clockwise."""
    return at(0, 0, at(*ELBOW, forearm(figure_skin, False), turn=elbow_turn), upper_arm(sleeve), turn=shoulder_turn)


def trousers(top, cloth, shoe, *details):
    """From `top`, a path that runs from the left hip over the waist to the right hip, down to the soles at y = 220."""
    outline = f"{top}C56 50 46 120 42 182H11C9 130 5 80 0 30C-5 80-9 130-11 182H-42C-46 120-56 50-54-4z"
    knees = mirrored(line("M32 96Q24 102 16 98M34 106Q27 110 22 108", deepen(cloth, 0.5), 1.6, 0.6))
    boot = solid("M12 188H40C44 198 64 198 65 214H9z", shoe, line("M36 199l6-4M43 203l5-4", SOLE, 2), edge=1.7)
    boot += solid(rect(7, 211, 60, 9, 4), SOLE, depth=2, edge=1.5)
    cuff = solid(rect(8, 176, 37, 15, 5), light(cloth, 0.35), outline=deepen(cloth, 0.8), edge=1.7)
    cloth_part = solid(outline, cloth, knees, *details, depth=8, edge=1.7)
    return ground_shadow(0, 220, 90) + mirrored(boot) + cloth_part + mirrored(cuff)


def whole_head(figure, expression):
    face = figure.face
    looks = features.open_eyes(face, expression) + features.mouths(face)[expression] + features.brows(face, expression)
    return figure.head + looks + figure.over_eyes


def posed(figure, expression, shoulder_turn=-10, elbow_turn=8):
    """The figure in one piece."""
    hand = at(*ELBOW, forearm(figure.face.skin, elbow_turn < -45), turn=elbow_turn)
    moving_arm = at(*SHOULDER, hand, upper_arm(figure.sleeve), turn=shoulder_turn)
    return at(*NECK, figure.back_hair) + moving_arm + figure.body + at(*NECK, whole_head(figure, expression))


def portrait(figure):
    window = oval(0, 0, 57)
    sky = graded(window, light(figure.portrait_colour, 0.6), figure.portrait_colour)
    bust = clipped(window, at(-1, 140, posed(figure, "neutral"), scale=0.52))
    return (
        sky
        + bust
        + line(oval(0, 0, 59), "#96591f", 8.5)
        + line(oval(0, 0, 59), GOLD, 6)
        + line(oval(0, 0, 60), "#ffe7a0", 1.6)
    )


def parts(figure):
    face = figure.face
    drawings = {
        "back_hair": figure.back_hair,
        "head": figure.head,
        "over_eyes": figure.over_eyes,
        "body": figure.body,
        "upper_arm": upper_arm(figure.sleeve),
        "forearm": forearm(face.skin, False),
        "forearm_open": forearm(face.skin, True),
        "eyes_closed": features.closed_eyes(face),
    }
    for expression in features.EXPRESSIONS:
        drawings[f"eyes_{expression}"] = features.open_eyes(face, expression)
        drawings[f"brows_{expression}"] = features.brows(face, expression)
    drawings.update({f"mouth_{name}": mouth for name, mouth in features.mouths(face).items()})
    for name, body in drawings.items():
        yield Picture(f"characters/{figure.name}/{name}", PART_BOX, body, density=DENSITY, trim=True)
    yield Picture(f"characters/{figure.name}/portrait", centred(128), portrait(figure), density=DENSITY)
