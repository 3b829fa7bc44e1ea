"""What screens are built from: panels, buttons, bars, bubbles and light."""

from drawkit.colour import BLUE, CORAL, GOLD, GREEN, PANEL, PLUM, light, mix, shade
from drawkit.picture import Picture, centred
from drawkit.toon import at, mirrored, oval, polar, polygon, rect, star
from drawkit.toon import (
    WHITE,
    blurred,
    clipped,
    crescent,
    deepen,
    fill,
    glow,
    graded,
    ink,
    line,
    radial,
    shadowed,
    shine,
    solid,
    sparkle,
)

RED = "#f5334f"
SAND = "#f1dcb4"
TONES = {"green": GREEN, "blue": BLUE, "coral": CORAL, "orange": "#ff9a1f", "purple": "#9267ea", "grey": "#a9a6b8"}


def sliced(name, width, height, border, body):
    border = border if isinstance(border, tuple) else (border,) * 4
    return Picture(f"ui/{name}", centred(width, height), body, border)


def whole(name, width, body, height=None, **options):
    return Picture(f"ui/{name}", centred(width, height), body, **options)


def slab(width, height, radius, drop=0):
    return rect(-width / 2, -height / 2 + drop, width, height, radius)


def cast_shadow(path, blur=1.2, opacity=0.4):
    return blurred(blur, fill(path, PLUM, opacity))


def panel():
    rim, face = slab(118, 116, 29, -2), slab(104, 102, 22, -2)
    return (
        cast_shadow(slab(120, 118, 30, 1.5), 1.6, 0.5)
        + line(rim, "#96591f", 3.5)
        + fill(rim, GOLD)
        + clipped(rim, crescent(rim, 0.8, 2.2, "#ffe7a0"), crescent(rim, -0.5, -2.4, "#c4862f"))
        + line(face, "#bd7f2d", 2)
        + fill(face, PANEL)
        + clipped(face, blurred(2.5, line(face, "#f0cf94", 8, 0.8)), crescent(face, 0, 2, "#c4862f", 0.3))
    )


def inset(colour):
    hollow = slab(62, 61, 15, -0.5)
    walls = clipped(hollow, blurred(0.8, crescent(hollow, 0, 2.5, deepen(colour, 0.3), 0.55)))
    return fill(slab(62, 61, 15, 1), light(colour, 0.9), 0.8) + fill(hollow, colour) + walls


def card(face, rim):
    body = slab(72, 70, 15, -2)
    return (
        cast_shadow(slab(73, 71, 16, 1.5), opacity=0.3)
        + line(slab(72, 72, 15, -1), deepen(rim, 0.3), 3)
        + line(body, rim, 3)
        + fill(body, face)
        + line(slab(68, 66, 13, -2), WHITE, 1.5, 0.7)
    )


def button(colour, width, height, radius):
    """A white rim, a darker lip and a gloss. The face is even between its corners, so it stretches both ways."""
    rim, base = slab(width - 4, height - 5, radius, -1.5), slab(width - 10, height - 11, radius - 3, -1.5)
    face = slab(width - 12, height - 17, radius - 4, -3.5)
    top = -height / 2
    gloss = rect(-width / 2 + 9, top + 7.5, width - 18, 21, min(radius - 7, 10.5))
    return (
        cast_shadow(slab(width - 4, height - 6, radius, 1), 0.9, 0.45)
        + graded(rim, WHITE, WHITE, "#f0e2d6")
        + fill(base, deepen(colour, 0.5))
        + graded(face, light(colour, 0.14), (0.45, colour), (0.6, colour), deepen(colour, 0.1))
        + clipped(face, crescent(face, 0, -1.2, light(colour, 0.4), 0.6))
        + graded(gloss, (0, WHITE, 0.55), (1, WHITE, 0.04))
        + shine(-width / 2 + 15, top + 12.5, 4, 2.1, opacity=0.85)
    )


def round_button(colour):
    face = oval(0, -3.6, 32.5, 31.3)
    return (
        cast_shadow(oval(0, 0.8, 37), 0.9, 0.45)
        + graded(oval(0, -1.5, 37.5), WHITE, WHITE, "#f0e2d6")
        + fill(oval(0, -1.5, 34), deepen(colour, 0.5))
        + graded(face, light(colour, 0.18), colour, deepen(colour, 0.1))
        + clipped(face, crescent(face, 0, -1.4, light(colour, 0.4), 0.6))
        + graded(oval(0, -17, 24, 16), (0, WHITE, 0.55), (1, WHITE, 0.02))
        + shine(-17, -23, 5, 2.6, -42, 0.85)
    )


def on_round_button(colour, sign):
    marks = line(sign, ink(colour), 14.5, 0.55) + line(sign, WHITE, 10)
    return round_button(colour) + at(0, -3, marks)


def ribbon(colour):
    tail = solid("M-62-14H-96L-84 8L-96 30H-50V10z", deepen(colour, 0.18), outline=ink(colour), edge=1.6)
    fold = fill("M-70 17L-50 31V17z", ink(colour))
    band = rect(-70, -32, 140, 52, 8)
    stitches = line("M-63-26H63M-63 13H63", "#ffe7a0", 1.4, 0.85)
    face = graded(band, light(colour, 0.3), (0.45, colour), deepen(colour, 0.14))
    return shadowed(mirrored(tail, fold), line(band, ink(colour), 3.2), face, stitches)


def bar_fill(colour):
    body = slab(40, 18, 9)
    gloss = fill(rect(-15, -6.5, 30, 4.5, 2.2), WHITE, 0.5)
    return graded(body, light(colour, 0.25), colour, deepen(colour, 0.25)) + gloss


def bar():
    frame, track = slab(45, 23, 11.5), slab(41, 19, 9.5)
    return line(frame, "#96591f", 2.4) + graded(frame, "#ffe7a0", GOLD) + graded(track, "#4f2c2e", "#86553a")


def badge(colour):
    return (
        cast_shadow(slab(31, 27, 13.5, 1), 0.6)
        + fill(slab(32, 28, 14, -0.5), WHITE)
        + graded(slab(27, 23, 11.5, -0.5), light(colour, 0.2), colour, deepen(colour, 0.2))
    )


def pill():
    frame, face = slab(60, 31, 15.5, -1), slab(55, 26, 13, -1)
    return (
        cast_shadow(slab(60, 31, 15.5, 1), 0.7)
        + line(frame, "#96591f", 2)
        + graded(frame, "#ffdf8e", GOLD)
        + graded(face, "#f3dfb8", (0.25, PANEL), (1, PANEL))
    )


def bubble():
    body = slab(88, 86, 22, -2)
    return cast_shadow(slab(90, 88, 23, 1)) + line(body, GOLD, 5) + fill(body, WHITE)


def bubble_tail():
    """Points down. Its top covers the rim of the bubble it hangs from."""
    return line("M-12-5Q-5-2 0 10Q5-2 12-5", GOLD, 5) + fill("M-17-12V-7Q-6-5 0 10Q6-5 17-7V-12z", WHITE)


def toggle(colour, knob_x):
    track = slab(66, 30, 15)
    groove = line(track, deepen(colour, 0.5), 3) + graded(track, deepen(colour, 0.2), colour, light(colour, 0.15))
    return groove + shadowed(
        solid(oval(knob_x, -0.5, 14), WHITE, outline="#b8a08a", shadow="#d9c6b0", edge=1.2), drop=1
    )


def rays():
    beams = "".join(polygon([(0, 0), polar(200, turn - 7.5), polar(200, turn + 7.5)]) for turn in range(0, 360, 30))
    fade = radial(oval(0, 0, 150), (0, WHITE, 0.9), (0.45, WHITE, 0.55), (1, WHITE, 0))
    return blurred(0.8, clipped(beams, fade)) + glow(0, 0, 110, WHITE, 0.7)


def banner():
    """A strip across the screen."""
    edge = graded(rect(-40, 0, 80, 8), "#ffe7a0", GOLD, "#96591f")
    cloth = graded(rect(-40, -50, 80, 100), "#f0cf94", (0.14, PANEL), (0.86, PANEL), "#f0cf94")
    return graded(rect(-40, 52, 80, 8), (0, PLUM, 0.4), (1, PLUM, 0)) + cloth + at(0, -58, edge) + at(0, 46, edge)


def pictures():
    yield sliced("panel", 128, 128, 44, panel())
    yield sliced("inset", 64, 64, 20, inset(SAND))
    yield sliced("inset_dark", 64, 64, 20, inset(mix(PLUM, "#9267ea", 0.25)))
    for name, face, rim in (
        ("card", "#fffcf2", "#e9c98f"),
        ("card_gold", "#ffeaa6", "#f7b42c"),
        ("card_blue", "#d8f0ff", "#6cc0f5"),
        ("card_green", "#e0f7c8", "#7fd05e"),
        ("card_purple", "#ecdfff", "#b291f2"),
    ):
        yield sliced(name, 80, 80, 24, card(face, rim))
    for tone, colour in TONES.items():
        yield sliced(f"button_{tone}", 96, 64, (26, 30, 26, 26), button(colour, 96, 64, 21))
        yield whole(f"round_{tone}", 80, round_button(colour))
        yield sliced(f"ribbon_{tone}", 200, 72, (56, 0, 56, 0), ribbon(colour))
        yield sliced(f"fill_{tone}", 40, 18, (10, 0, 10, 0), bar_fill(colour))
    for name, colour in (("badge", RED), ("badge_green", GREEN), ("badge_blue", BLUE)):
        yield sliced(name, 34, 32, (16, 0, 16, 0), badge(colour))
    yield whole("close", 80, on_round_button(CORAL, "M-11-11L11 11M11-11L-11 11"))
    yield whole("plus", 80, on_round_button(GREEN, "M-14 0H14M0-14V14"))
    yield whole("tick", 80, on_round_button(GREEN, "M-14 1L-4 11L14-10"))
    yield sliced("bar", 48, 26, (14, 0, 14, 0), bar())
    yield sliced("pill", 64, 36, (20, 0, 20, 0), pill())
    yield sliced("pill_dark", 48, 28, (15, 0, 15, 0), fill(slab(46, 26, 13), shade("#5a3a80", 0.6), 0.85))
    yield sliced("bubble", 96, 96, 32, bubble())
    yield whole("bubble_tail", 36, bubble_tail(), 26)
    yield sliced("banner", 64, 120, (8, 28, 8, 28), banner())
    yield whole("toggle_on", 72, toggle(GREEN, 18), 38)
    yield whole("toggle_off", 72, toggle("#c9b8a4", -18), 38)
    outline = slab(66, 66, 17)
    yield sliced(
        "selection",
        80,
        80,
        28,
        blurred(2, line(outline, "#c8ff7a", 7))
        + line(outline, deepen(GREEN), 6)
        + line(outline, light(GREEN, 0.15), 4),
    )
    yield whole("burst", 84, shadowed(solid(star(39, 31, 12, 3), RED, line(oval(0, 0, 27), WHITE, 1, 0.6, "2 3"))))
    yield sliced("rounded", 48, 48, 18, fill(slab(47, 47, 16), "#fff"))
    yield whole("disc", 128, fill(oval(0, 0, 63), "#fff"))
    # Holes in a dim, half faded 5 units inside their edges.
    yield sliced("hole", 64, 64, 24, blurred(1.8, fill(slab(54, 54, 16), "#fff")))
    yield whole("hole_round", 128, blurred(3, fill(oval(0, 0, 56), "#fff")))
    yield whole("rays", 300, rays())
    yield whole("glow", 128, glow(0, 0, 64, "#fff"))
    yield whole("sparkle", 32, glow(0, 0, 12, "#fff", 0.7) + sparkle(0, 0, 15))
    yield whole("shadow", 128, glow(0, 0, 64, PLUM, 0.55, 0.25), 32)
    yield whole("fade", 16, graded(rect(-9, -32, 18, 64), (0, "#fff", 0), (1, "#fff", 1)), 64)
