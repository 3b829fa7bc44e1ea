"""The obstacles with a will of their own: birds, the safe and the mould. Parts that move are pictures of their own."""

from art.board.common import GOLD, MOULD, NIGHT, PUPIL, STEEL, STEEL_INK, eye, flat, metal, standing
from drawkit.colour import light
from drawkit.picture import centred
from drawkit.toon import WHITE, at, deepen, fill, ink, line, mirrored, oval, polar, polygon, rect, shine, solid, tube

# Plumage, breast, collar or wing tip, beak, outline.
BIRDS = {
    "pigeon": ("#a9b4dc", "#dfe4f6", "#35d6b0", "#ffb03a", "#3f3d7a"),
    "magpie": ("#2d4f9e", WHITE, "#e06cf5", "#ffd42a", "#0f0a28"),
}
# Where the parts of a bird are joined to its body.
NECK = (-10, -6)
SHOULDER = (-2, 2)


def bird_body(plumage, breast, accent, beak, outline):
    """It faces left."""
    feet = tube("M-6 20V28M-11 29H-3M5 20V28M0 29H8", "#ff7a6b", 2.2, 1)
    tail = solid(
        "M12 0L31-10Q35-2 32 6L16 17z", plumage, line("M27-9L31 8", accent, 5), depth=1.5, edge=1.4, outline=outline
    )
    marks = fill(oval(-10, 16, 19, 15), breast) + line("M-26 0Q-12 8 3-5", accent, 6)
    return feet + tail + solid(oval(-2, 7, 23, 18), plumage, marks, depth=3.5, edge=1.5, outline=outline)


def bird_head(plumage, breast, accent, beak, outline):
    crest = tube("M1-20Q1-26 6-25M4-19Q7-23 10-21", plumage, 2, 1, outline)
    bill = solid(polygon([(-11, -12), (-23, -6), (-10, -3)], 1), beak, depth=1, edge=1.1)
    return (
        crest
        + solid(oval(0, -9, 13.5, 13), plumage, depth=2.5, edge=1.5, outline=outline)
        + bill
        + eye(-3.5, -11, 4.6, (-0.3, 0), outline)
        + shine(5, -17, 3, 1.5, 30, 0.4)
    )


def bird_wing(plumage, breast, accent, beak, outline):
    bars = line("M11-8L8 14", breast, 3.4) + line("M19-6L16 14", accent, 4.4)
    return solid(
        "M-4 0C0-9 17-6 26 4Q21 7 19 6Q18 11 12 10Q-4 15-4 0z",
        deepen(plumage, 0.12),
        bars,
        depth=1.5,
        edge=1.2,
        outline=outline,
    )


def bird(name):
    looks = BIRDS[name]
    return bird_body(*looks) + at(*NECK, bird_head(*looks)) + at(*SHOULDER, bird_wing(*looks))


def eyes(mood, y, apart=9):
    if mood == "stunned":
        swirl = line("M0 0a1.2 1.2 0 0 1 2.4 0a2.4 2.4 0 0 1-4.8 0a3.6 3.6 0 0 1 7.2 0", PUPIL, 1.2)
        return mirrored(at(apart, y, fill(oval(0, 0, 6.6), PUPIL), fill(oval(0, 0, 5.8), WHITE), at(-0.6, 0.4, swirl)))
    if mood == "beaten":
        return mirrored(at(apart, y, line("M-4-4L4 4M4-4L-4 4", PUPIL, 2.6)))
    brow = line(f"M{apart - 6} {y - 4.5}L{apart + 6} {y - 9}", PUPIL, 3)
    return eye(-apart, y, 5.6, (0.25, 0.2)) + eye(apart, y, 5.6, (-0.25, 0.2)) + mirrored(brow)


def safe(mood):
    colour = "#8b93ad" if mood == "beaten" else "#3fb0a8"
    funnel = metal(
        polygon([(-14, -32), (14, -32), (9, -19), (-9, -19)], 2), colour=GOLD if mood != "beaten" else STEEL
    ) + fill(oval(0, -30, 10, 1.8), NIGHT)
    door = solid(rect(-22, -15, 44, 37, 4), light(colour, 0.3), depth=1.6, edge=1)
    spokes = "".join(line(polygon([polar(10, a), polar(-10, a)]), STEEL_INK, 4.2) for a in (0, 60, 120)) + "".join(
        line(polygon([polar(10, a), polar(-10, a)]), GOLD, 2.2) for a in (0, 60, 120)
    )
    dial = at(0, 12, spokes, solid(oval(0, 0, 5), GOLD, depth=1.2, edge=1), scale=0.85)
    if mood == "beaten":
        dial = line("M-9 14l4-3l5 4l4-4l5 3", PUPIL, 2) + line("M14-22l-4 7l5 4l-3 6", ink(colour), 1.5)
        funnel = at(5, 5, funnel, turn=22)
    return (
        funnel
        + mirrored(metal(rect(14, 24, 11, 8, 2), colour="#6f74ad"))
        + solid(rect(-28, -21, 56, 49, 7), colour, edge=1.5)
        + door
        + metal(rect(20, -9, 5, 8, 1.5), depth=1, edge=0.8)
        + metal(rect(20, 9, 5, 8, 1.5), depth=1, edge=0.8)
        + eyes(mood, -4)
        + dial
    )


def spots(colour, *places):
    return "".join(
        fill(oval(x, y, r), deepen(colour, 0.35), 0.6) + fill(oval(x - 0.3, y - 0.4, r * 0.55), light(colour, 0.5), 0.8)
        for x, y, r in places
    )


def toadstool(x, y, turn, size):
    cap = solid(
        "M-7-5Q-6-13 0-13Q6-13 7-5z", "#b04cf0", fill(oval(-2, -9, 1.4) + oval(3, -8, 1), WHITE), depth=1.2, edge=1
    )
    return at(x, y, tube("M0 2V-5", "#fff3df", 3, 0.9, "#5b2a5e"), cap, turn=turn, scale=size)


def mould_heap(mood):
    if mood == "beaten":
        dry = "#a8a878"
        puddle = "M-30 24C-33 12-22 12-19 3C-13-9 13-9 19 3C23 12 33 12 30 24C27 33-27 33-30 24z"
        return (
            toadstool(13, 0, 65, 0.9)
            + solid(puddle, dry, spots(dry, (-21, 21, 3), (20, 22, 2.6)), edge=1.5)
            + eyes(mood, 9, 8)
            + line("M-5 22q5-5 10 0", PUPIL, 2)
        )
    heap = "M-30 22C-34 10-26 8-25-3C-23-29 23-29 25-3C26 8 34 10 30 22"
    heap += "C28 33 18 28 12 30C4 33-4 33-11 30C-18 28-27 33-30 22z"
    grin = solid(
        "M-12 11Q0 15 12 11Q9 23 0 23Q-9 23-12 11z",
        "#4a2345",
        fill("M-7 11l2.5 6l2.5-5zM7 11l-2.5 6l-2.5-5z", WHITE),
        depth=0,
        edge=0.7,
    )
    mouth = line("M-9 17q3-4 6 0t6 0t6 0", PUPIL, 2) if mood == "stunned" else grin
    return (
        toadstool(9, -20, 18, 1)
        + toadstool(19, -14, 44, 0.7)
        + solid(heap, MOULD, spots(MOULD, (-22, 18, 3.4), (22, 17, 4), (3, -16, 2.4), (19, 4, 2)), depth=4.5, edge=1.6)
        + shine(-13, -14, 5, 2.4, -38)
        + eyes(mood, -1)
        + mouth
    )


def mould_patch():
    """Thin in the middle, so that the piece under it can still be told."""
    edge = polygon([polar((43 if i % 4 == 2 else 35) if i % 2 == 0 else 29, i * 22.5) for i in range(16, 0, -1)], 12)
    drips = "Q-15-21-11-15V-8a3.5 3.5 0 0 0 7 0V-15Q0-22 5-17V-14a3.5 3.5 0 0 0 7 0Q16-22 21-14"
    window = f"M-22-12{drips}Q26 0 20 8Q24 20 11 19Q2 26-6 19Q-22 24-20 10Q-27 0-22-12z"
    marks = spots(MOULD, (-24, 24, 3.4), (24, -23, 3), (24, 23, 2.4), (3, 28, 2), (-28, -3, 1.8))
    coat = solid(edge + window, MOULD, marks, depth=2.2, edge=1.1)
    return fill(edge, MOULD, 0.1) + coat + shine(-22, -24, 4, 2, -35) + toadstool(-19, 27, -15, 0.85)


def pictures():
    for name, looks in BIRDS.items():
        yield standing(f"{name}/body", bird_body(*looks))
        yield flat(f"{name}/head", bird_head(*looks), box=centred(56))
        yield flat(f"{name}/wing", bird_wing(*looks), box=centred(60, 32))
    for mood in ("awake", "stunned", "beaten"):
        yield standing(f"safe_{mood}", safe(mood))
        yield standing(f"mould_{mood}", mould_heap(mood))
    yield standing("mould_patch", mould_patch())
