"""Illustrations of the game's features: the piggy bank, the daily bonus, quests, the wheel, lives and the shop."""

from art.icons import things
from art.icons.things import HEART, IVORY, RED, STEEL, WOOD, YELLOW
from art.icons.treasure import gift_box, heap, illustration, loose_gem, stack, twinkles
from drawkit.colour import BLUE, CORAL, GREEN, light
from drawkit.picture import Picture, centred
from drawkit.toon import at, mirrored, oval, polar, polygon, rect
from drawkit.toon import WHITE, clipped, deepen, fill, glow, ground_shadow, ink, line, shadowed, shine, solid, tube

PINK = "#ff9db8"
PIG_BODY = oval(1, 8, 59, 46)
EYE = "#4a2345"
SHARDS = (
    [(-15, -9), (4, -15), (16, -2), (3, 3), (-2, 15)],
    [(-14, 10), (-6, -15), (3, -4), (15, -6), (8, 13)],
    [(-15, -4), (10, -14), (13, 12)],
    [(-12, -12), (13, -8), (5, 2), (10, 14), (-14, 7)],
)


def pig_eyes(mood):
    if mood == "glad":
        return line("M-42-3Q-36-12-30-3M-12-1Q-5-11 2-1", EYE, 3)
    if mood == "startled":
        return line("M-42-11L-33-6L-42-1M2-10L-8-4L2 1", EYE, 3)
    return "".join(
        fill(oval(x, y, 4.6, 6.2), EYE) + shine(x - 1.5, y - 2.4, 1.9, 1.9, opacity=1) for x, y in ((-36, -6), (-6, -4))
    )


def pig(mood, *marks):
    dark = deepen(PINK, 0.18)

    def leg(x, y, colour):
        return solid(rect(x, y, 19, 26, 7), colour, fill(rect(x, y + 20, 19, 8), deepen(PINK, 0.5)), outline=ink(PINK))

    ear = solid("M-12 8Q-14-12-2-20Q12-12 13 6z", PINK, fill("M-6 6Q-7-7-2-12Q6-6 6 6z", deepen(PINK, 0.35)), depth=2)
    blush = glow(8, 13, 13, "#ff5f8f", 0.7) + glow(-52, 8, 9, "#ff5f8f", 0.6)
    snout = solid(oval(-27, 14, 18, 13), "#ff85a8", fill(oval(-33, 14, 2.8, 4.6) + oval(-21, 14, 2.8, 4.6), ink(PINK)))
    return (
        tube("M56 4C72 4 74-14 65-13C57-11 66 2 75-4", PINK, 4, 1.5)
        + leg(-42, 32, dark)
        + leg(30, 31, dark)
        + at(-38, -28, ear, turn=-32)
        + leg(-22, 38, PINK)
        + leg(13, 37, PINK)
        + solid(PIG_BODY, PINK, blush, shine(-26, -24, 13, 5, -22, 0.55), *marks, depth=8)
        + at(4, -27, ear, turn=14, scale=0.95)
        + line("M22-30Q32-28 40-22", ink(PINK), 5)
        + pig_eyes(mood)
        + line("M-22 33Q-10 37-4 26", ink(PINK), 2.2)
        + snout
    )


def shard(points):
    return solid(polygon(points, 1.5), PINK, depth=2.5, edge=1.5)


def broken_pig():
    crack = "M24-60V-34L13-16L26-4L12 12L24 30L10 48V80"

    def half(side):
        edge = clipped(PIG_BODY, line(crack, ink(PINK), 5))
        return at(
            15 * side - 3, 16, clipped(f"{crack}H{90 * side}V-60z", pig("startled"), edge), turn=14 * side, scale=0.8
        )

    inside = glow(8, -10, 66, "#fff0a0") + at(8, 28, heap(loose_gem, 4, 4, 0.6))
    return ground_shadow(0, 62, 76) + inside + half(-1) + half(1) + at(14, 58, heap(loose_gem, 3, 1))


def calendar():
    page = rect(-56, -52, 112, 112, 14)
    days = "".join(fill(rect(-45 + 24 * (i % 4), -12 + 22 * (i // 4), 18, 16, 4), "#f1dcb4") for i in range(12))
    ticks = "".join(at(-36 + 24 * i, -5, things.tick(), scale=0.34) for i in range(3))
    rings = "".join(
        fill(oval(x, -38, 6), ink(CORAL)) + tube(f"M{x}-62V-39", STEEL, 6, 1.5, "#4a4a86") for x in (-28, 28)
    )
    sheet = solid(page, IVORY, fill(rect(-60, -56, 120, 34), CORAL), days, depth=5, outline="#8a4a2e", shadow="#c99a7a")
    return at(-4, 0, shadowed(sheet), ticks, rings, turn=-6) + at(
        38, 36, gift_box("#9267ea", YELLOW), scale=0.6, turn=6
    )


def quest_scroll():
    paper = "#ffeec4"
    rows = "".join(
        line(rect(-33, y - 7, 14, 14, 3), "#b58a5a", 2) + line(f"M-9 {y}H{end}", "#c9a36a", 5)
        for y, end in ((-24, 32), (0, 24), (24, 30))
    )
    ticks = at(-24, -27, things.tick(), scale=0.4) + at(-24, -3, things.tick(), scale=0.4)
    roll = solid(rect(-63, -5, 126, 10, 5), WOOD, depth=2) + solid(
        rect(-52, -10, 104, 20, 8), "#ffe0a0", outline="#96591f"
    )
    sheet = solid("M-45-50Q-50 0-45 50H45Q40 0 45-50z", paper, rows, depth=5, outline="#96591f")
    scroll = shadowed(sheet, ticks, at(0, -52, roll), at(0, 52, roll))
    return at(-3, 0, scroll, turn=-7) + at(46, 40, things.gold_star(), scale=0.95, turn=12)


def wheel():
    colours = (RED, YELLOW, GREEN, BLUE, "#9267ea", "#ff9a1f", "#2fc4b2", "#ff85c0")
    slices = "".join(
        fill(polygon([(0, 0), polar(80, 45 * i - 22.5), polar(80, 45 * i + 22.5)]), colour)
        + at(0, 0, line("M0 0V-60", WHITE, 2), turn=45 * i - 22.5)
        for i, colour in enumerate(colours)
    )
    bulbs = "".join(
        glow(*polar(57, turn), 7, WHITE) + fill(oval(*polar(57, turn), 2.8), WHITE) for turn in range(15, 360, 30)
    )
    stand = solid(polygon([(-16, 40), (16, 40), (36, 72), (-36, 72)], 6), "#9267ea")
    needle = solid("M0-40C-6-50-11-55-11-62A11 11 0 0 1 11-62C11-55 6-50 0-40z", RED, shine(-4, -65, 3, 2))
    disc = solid(oval(0, 0, 63), YELLOW, depth=4) + solid(
        oval(0, 0, 50), WHITE, slices, depth=-4, outline="#a35a12", shadow="#5b2a5e", edge=1.5
    )
    return stand + disc + bulbs + solid(oval(0, 0, 14), YELLOW) + at(0, 0, things.gem(), scale=0.3) + needle


def broken_heart():
    crack = "M0-40L0-15L-6-6L4 2L-3 12L0 26V40"

    def half(side):
        edge = clipped(HEART, line(crack, ink(RED), 3))
        return at(6 * side, 0, clipped(f"{crack}H{40 * side}V-40z", things.heart(), edge), turn=9 * side, scale=2.25)

    return shadowed(half(-1), half(1), drop=4, blur=2)


def trophy():
    handle = tube("M34-42H54C58-16 46-2 26 2", YELLOW, 7)
    cup = "M-40-56H40C42-14 28 10 8 16V28Q8 36 22 40H-22Q-8 36-8 28V16C-28 10-42-14-40-56z"
    return (
        ground_shadow(0, 66, 56)
        + mirrored(handle)
        + solid(cup, YELLOW, line("M-29-44Q-29-14-17 0", WHITE, 5, 0.7), depth=7)
        + solid(rect(-45, -62, 90, 12, 6), light(YELLOW, 0.2), outline=ink(YELLOW))
        + solid(rect(-34, 40, 68, 26, 6), "#8a5236")
        + solid(rect(-18, 47, 36, 12, 3), YELLOW, depth=1.5, edge=1)
        + at(0, -22, things.gem(), scale=0.66)
        + twinkles((-56, 18, 9), (58, -62, 8))
    )


def shop():
    def stripe(i):
        x, top = -66 + 22 * i, -54 + 18 * i
        return solid(
            f"M{top}-58h18L{x + 22}-24a11 12 0 0 1-22 0z",
            WHITE if i % 2 else CORAL,
            depth=2,
            edge=1.4,
            outline=ink(CORAL),
            shadow="#c96a7a",
        )

    posts = mirrored(solid(rect(46, -30, 9, 60, 2), WOOD, depth=2))
    counter = solid(
        rect(-55, 26, 110, 38, 5), "#2fb5c4", line("M-33 26V64M-11 26V64M11 26V64M33 26V64", "#1a6f8a", 1.5, 0.5)
    )
    goods = stack(-26, 14, 3, 0.62) + at(18, 4, things.gem(), scale=0.72, turn=8)
    return (
        ground_shadow(0, 65, 72)
        + fill(rect(-50, -30, 100, 60), "#6b3f52")
        + glow(0, 4, 44, "#fff0a0", 0.8)
        + posts
        + goods
        + counter
        + solid(rect(-63, 21, 126, 11, 4), WOOD)
        + "".join(map(stripe, range(6)))
    )


def no_ads():
    ban = oval(0, 0, 60) + "M-42-42L42 42"
    return shadowed(
        fill(oval(0, 0, 60), IVORY),
        at(0, 2, things.film(), scale=1.5),
        line(ban, ink(RED), 17),
        line(ban, RED, 13),
        line("M-58-20A61 61 0 0 1-24-57", light(RED, 0.7), 3.5),
    )


def pictures():
    shadow = ground_shadow(2, 62, 68)
    yield illustration("piggy", shadow, pig("calm"), at(36, -50, things.gem(), scale=0.6, turn=22))
    gems = at(30, -34, heap(loose_gem, 3, 2, 0.5), turn=20)
    yield illustration(
        "piggy_full",
        shadow,
        gems,
        pig("glad"),
        at(0, 60, at(-58, 0, things.gem(), scale=0.5, turn=-20), at(56, 0, things.gem(), scale=0.55, turn=20)),
        twinkles((-58, -52, 10), (66, -52, 7)),
    )
    cracks = line("M22-40L14-18L28-6L16 12L28 28L22 54M28-6L46-10L52 4M16 12L4 18", ink(PINK), 2.6)
    yield illustration("piggy_cracked", shadow, pig("startled", cracks))
    yield illustration("piggy_broken", broken_pig())
    for number, points in enumerate(SHARDS, 1):
        yield Picture(f"icons/piggy_shard_{number}", centred(40), shard(points))
    small = (at(x, 14, things.heart("#ff5f7a"), scale=1.1, turn=x / 2) for x in (-42, 42))
    yield illustration("hearts", shadowed(*small, at(0, 0, things.heart(), scale=1.8)), twinkles((50, -44, 9)))
    for name, draw in (
        ("calendar", calendar),
        ("quests", quest_scroll),
        ("wheel", wheel),
        ("trophy", trophy),
        ("heart_broken", broken_heart),
        ("shop", shop),
        ("no_ads", no_ads),
    ):
        yield illustration(name, draw())
