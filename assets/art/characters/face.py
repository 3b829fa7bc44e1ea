"""Eyes, brows and mouths for every expression, in head coordinates: the origin is the top of the neck."""

from dataclasses import dataclass

from drawkit.colour import light
from drawkit.toon import WHITE, at, clipped, deepen, fill, graded, line, oval, shine

LASH = "#38192e"
THROAT = "#7a1f3d"
EYE_PLACES = ((-22, -1), (31, 1))  # x, and the side on which the outer corner lies
EYE_Y = -68
MOUTH = (6, -31)

# Expression: (how far the eyes open, where they look, (lift, tilt) of the left and of the right brow).
EXPRESSIONS = {
    "neutral": (1, (1.5, 0), (0, 0), (0, 0)),
    "happy": (0.94, (1, -0.5), (4, 3), (4, 3)),
    "surprised": (1.16, (0, 0), (9, 6), (9, 6)),
    "sad": (0.9, (0, 2), (1, 20), (1, 20)),
    "thinking": (0.95, (4, -3.5), (-2, -8), (7, 8)),
}


@dataclass(frozen=True)
class Face:
    skin: str
    iris: str
    brow: str
    lips: str
    brow_weight: float
    eye_size: float
    lashes: bool


def _pair(face, draw):
    return "".join(at(x, EYE_Y, draw(side), scale=face.eye_size) for x, side in EYE_PLACES)


def _flick(face, y):
    return fill(f"M13 {y - 4}L22 {y - 7}Q21 {y} 15 {y + 3}z", LASH) if face.lashes else ""


def open_eyes(face, expression):
    opening, (look_x, look_y), *_ = EXPRESSIONS[expression]
    top, low = -15 * opening, 8 if expression == "happy" else 13
    size = 8.2 if expression == "surprised" else 10.4

    def eye(side):
        inner, outer = -13 * side, 15 * side
        lid = f"M{inner} 5C{inner - side} -9 {-6 * side} {top} {side} {top}C{9 * side} {top} {outer} -9 {outer} 2"
        white = f"{lid}C{outer} 9 {8 * side} {low} {side} {low}C{-6 * side} {low} {inner} 10 {inner} 5z"
        iris = graded(oval(0, 0, size, size * 1.12), deepen(face.iris, 0.8), face.iris, light(face.iris, 0.45))
        iris += line(oval(0, 0, size, size * 1.12), deepen(face.iris, 0.9), 1.2)
        iris += fill(oval(0, -0.3, size * 0.54, size * 0.62), LASH)
        iris += shine(-3.8, -4.6, 3.4, 3.4, opacity=1) + shine(4, 4.6, 1.6, 1.6, opacity=0.9)
        ball = fill(white, WHITE) + clipped(white, at(look_x, look_y, iris), line(lid, "#6a4a8a", 9, 0.22))
        crease = line(f"M-8 {top - 3}Q2 {top - 8} 12 {top - 1}", deepen(face.skin, 0.4), 1.3, 0.7)
        rim = line(white, deepen(face.skin, 0.6), 1.1) + line(lid, LASH, 3.6 if face.lashes else 2.8)
        return ball + rim + at(0, 0, crease, _flick(face, -4), flip=side < 0)

    return _pair(face, eye)


def closed_eyes(face):
    lid = line("M-13 3Q1 13 15 2", LASH, 3.4) + _flick(face, 3)
    return _pair(face, lambda side: at(0, 0, lid, flip=side < 0))


def brows(face, expression):
    weight = face.brow_weight
    arch = f"M-13 3Q0 {-1 - weight / 2} 17 4Q4 {-4 - weight * 1.4} -12 {3 - weight}z"
    brow = fill(arch, face.brow) + line(arch, face.brow, 1.5)
    return "".join(
        at(x, EYE_Y - 26 - lift, brow, turn=tilt * side, flip=side < 0)
        for (x, side), (lift, tilt) in zip(EYE_PLACES, EXPRESSIONS[expression][2:])
    )


def _open_mouth(face, outline, tongue_y, teeth_y):
    inside = fill(oval(1, tongue_y, 10, 6.5), "#f4738a") + fill(
        f"M-24-14H24V{teeth_y - 2}Q0 {teeth_y + 3}-24 {teeth_y - 2}z", WHITE
    )
    return line(outline, face.lips, 4.6) + fill(outline, THROAT) + clipped(outline, inside)


def _shut_mouth(face, curve, lip):
    return fill(lip, face.lips, 0.9) + line(curve, deepen(face.lips, 0.7), 2.4)


def mouths(face):
    """By expression, and two more that take turns during speech."""
    shapes = {
        "neutral": _open_mouth(face, "M-16-4Q0 1 17-5C13 6 6 8 0 8C-6 8-12 5-16-4z", 13, 3),
        "happy": _open_mouth(face, "M-19-6Q0-1 20-7C18 9 9 15 0 15C-9 15-17 8-19-6z", 14, 1.5),
        "surprised": _open_mouth(face, oval(0, 4, 7.5, 10), 14, -4),
        "sad": _shut_mouth(face, "M-12 6Q0-3 12 6", "M-11 5Q0-7 11 5Q0 10-11 5z"),
        "thinking": _shut_mouth(face, "M-6 3Q5 4 14-2", "M-6 3Q3-2 13-2Q8 12-6 3z"),
        "talk_wide": _open_mouth(face, "M-14-4Q0-3 14-5C14 8 7 13 0 13C-7 13-13 7-14-4z", 13, 0),
        "talk_narrow": _open_mouth(face, "M-10-1Q0-3 10-1C9 6 4 7 0 7C-4 7-9 6-10-1z", 10, 0),
    }
    return {name: at(*MOUTH, shape) for name, shape in shapes.items()}
