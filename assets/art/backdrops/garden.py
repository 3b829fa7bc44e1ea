"""The house in its garden: by day behind the start screen, at dusk behind the loading screen."""

import random

from art.backdrops.house import BLOOMS, LEAF, house, lights, trim
from drawkit.colour import PLUM, light
from drawkit.picture import Picture, centred
from drawkit.toon import at, oval, polar, polygon, rect
from drawkit.toon import WHITE, blurred, clipped, deepen, fill, glow, graded, ground_shadow, line, solid, sparkle

WIDTH, HEIGHT = 1260, 720
EVERYTHING = rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)
HOUSE_PLACE = (0, 172)
DUSK_TINT = (
    '<filter id="dusk" color-interpolation-filters="sRGB">'
    '<feColorMatrix values=".54 0 .04 0 .02  0 .58 0 0 .03  0 .3 .42 0 .16  0 0 0 1 0"/></filter>'
)


def cloud(x, y, size, top, bottom):
    puffs = "M-90 20C-112 18-106-12-78-10C-76-38-40-44-26-26C-14-62 44-58 48-20C70-32 92-16 88 0C112 0 112 20 92 20z"
    return at(x, y, graded(puffs, (0.3, top), (1, bottom)), scale=size, flip=x > 0, opacity=0.92)


def sky(dusk):
    places = (
        (-470, -230, 1.2),
        (430, -250, 1),
        (-330, -90, 0.6),
        (560, -110, 0.75),
        (290, -120, 0.45),
        (-130, -320, 0.55),
    )
    if not dusk:
        air = graded(EVERYTHING, "#3f9ff0", (0.3, "#86d0ff"), (0.56, "#e6f8ff")) + glow(-440, -300, 380, "#f4fdff", 0.7)
        return air + "".join(cloud(*place, WHITE, "#cfe4fb") for place in places)
    chance = random.Random(3)
    air = graded(EVERYTHING, "#2b2168", (0.26, "#6a45b0"), (0.46, "#e884a8"), (0.58, "#ffcf94"))
    for _ in range(70):
        air += sparkle(chance.uniform(-630, 630), chance.uniform(-360, -110), chance.uniform(2, 6), opacity=0.8)
    moon = glow(400, -220, 110, "#fff0c9", 0.45) + at(
        400, -220, fill("M8-34A35 35 0 1 0 33 14A29 29 0 0 1 8-34z", "#fff6dc")
    )
    return air + moon + "".join(cloud(x, y + 40, size, "#b57fd0", "#f7a8b8") for x, y, size in places[2:5])


def foliage(radius, colour, seed, blossom=None):
    """A round mass of leaves, in clumps that catch the light."""
    chance = random.Random(seed)

    def clump(x, y, size):
        points = [polar(size * chance.uniform(0.9, 1.05), 36 * i, x, y) for i in range(10)]
        arcs = "".join(
            f"A{size * 0.36:.1f} {size * 0.36:.1f} 0 0 1 {px:.1f} {py:.1f}" for px, py in points[1:] + points[:1]
        )
        return f"M{points[0][0]:.1f} {points[0][1]:.1f}{arcs}z"

    body = solid(clump(0, 0, radius), deepen(colour, 0.16), depth=radius * 0.2, edge=1.2, outline=deepen(colour, 0.55))
    for x, y, size, tone in (
        (0.34, 0.14, 0.44, 0),
        (-0.36, 0.12, 0.48, 0.05),
        (0.16, -0.4, 0.44, 0.1),
        (-0.3, -0.38, 0.42, 0.22),
    ):
        stops = ((0, light(colour, tone + 0.14)), (0.6, light(colour, tone * 0.5), 0.8), (1, colour, 0))
        body += graded(clump(x * radius, y * radius, size * radius), *stops, to=(0.3, 1))
    for _ in range(int(radius / 2.2)):
        x, y = polar(radius * 0.9 * chance.random() ** 0.5, chance.uniform(0, 360))
        fleck = flower(0, 0, blossom, 0.5) if blossom else fill(oval(0, 0, 4, 2), light(colour, 0.45), 0.6)
        body += at(x, y, fleck, turn=chance.uniform(-60, 10))
    return body


def flower(x, y, colour, size=1):
    petals = "".join(fill(oval(*polar(5, turn), 4), colour) for turn in range(0, 360, 72))
    return at(
        x, y, at(0.6, 1.2, fill(oval(0, 0, 8.5), PLUM, 0.18)), petals, fill(oval(0, 0, 2.8), "#ff9a1f"), scale=size
    )


def tree(x, y, size, colour, blossom=None):
    trunk = solid(
        "M-24 0Q-10-16-11-70L-40-120L-30-126L-2-92L24-130L34-122L12-72Q10-16 26 0Q14 4 8 0Q0 8-8 1Q-16 4-24 0z",
        "#a8683f",
        depth=6,
        edge=1.3,
    )
    crown = "".join(
        at(dx, dy, foliage(radius, colour, x + dx, blossom))
        for dx, dy, radius in ((0, -196, 70), (-58, -146, 54), (58, -144, 56), (0, -146, 44))
    )
    return at(x, y, ground_shadow(10, 0, 120, 0.35), trunk, crown, scale=size)


def hills():
    far = graded("M-640 10Q-480-90-300-10T40-10T380-20T640-30V200H-640z", "#9fd0e0", "#c8ecdc")
    near = graded("M-640 50Q-420-20-200 60T240 50T640 30V220H-640z", "#9fdc8a", "#78c870")
    copses = "".join(
        fill(oval(x, y, 13, 20) + oval(x + 20, y + 8, 11, 14), "#6fbf86")
        for x, y in ((-590, 22), (-330, 14), (-290, 26), (290, 20), (350, 6), (590, 4))
    )
    return far + copses + near


def fence():
    pickets = "".join(
        trim(polygon([(x - 6, 150), (x - 6, 106), (x, 97), (x + 6, 106), (x + 6, 150)], 1.5))
        for x in range(-630, 640, 21)
    )
    return trim(rect(-640, 113, 1280, 6)) + trim(rect(-640, 134, 1280, 6)) + pickets


def lawn():
    chance = random.Random(8)
    grass = "M-640 148Q0 138 640 148V370H-640z"
    stripes = "".join(
        fill(polygon([(x, 130), (x + 45, 130), (x * 2.6 + 117, 370), (x * 2.6, 370)]), WHITE, 0.07)
        for x in range(-650, 650, 90)
    )
    tufts = ""
    for _ in range(70):
        x, y = chance.uniform(-620, 620), chance.uniform(175, 350)
        small = (
            line("M-5-5L-2 0M0-8V0M6-6L2 0", "#3f9f48", 1.6, 0.6) if chance.random() < 0.7 else flower(0, 0, WHITE, 0.4)
        )
        tufts += at(x, y, small, scale=y / 240)
    return graded(grass, "#9be060", "#4fb648") + clipped(grass, stripes) + tufts


def path():
    chance = random.Random(5)
    outline = "M-58 168C-60 230-130 280-170 370H170C130 280 60 230 58 168z"
    stones, y, height = "", 172, 9
    while y < 370:
        x = -200 - chance.uniform(0, 30)
        while x < 200:
            width = height * chance.uniform(2.2, 3.4)
            stones += fill(rect(x, y, width, height, height * 0.4), light("#f2cfa0", chance.uniform(0, 0.7)))
            x += width + 3
        y, height = y + height + 2.5, height * 1.14
    return (
        line(outline, "#3f9f48", 9, 0.5)
        + fill(outline, "#d9ac84")
        + clipped(outline, stones)
        + line(outline, "#fbe9cc", 4)
    )


def shrubs(places):
    return "".join(
        ground_shadow(x, y + radius * 0.85, radius * 1.5, 0.35)
        + at(x, y, foliage(radius, LEAF, x, BLOOMS[i % 4] if i % 3 else None), scale=(1.15, 0.9))
        for i, (x, y, radius) in enumerate(places)
    )


def flower_bed(x, y, width, seed):
    chance = random.Random(seed)
    bed = "".join(
        at(x + dx, y + abs(dx) / 5, foliage(46, "#35a552", dx), scale=(1.2, 0.9)) for dx in range(-width, width + 1, 70)
    )
    for i in range(width // 6):
        dx = chance.uniform(-width - 30, width + 30)
        bed += flower(x + dx, y + abs(dx) / 5 + chance.uniform(-36, 24), BLOOMS[i % 4], chance.uniform(0.9, 1.5))
    return bed


def scene(dusk):
    def tinted(*parts):
        return f'<g filter="url(#dusk)">{"".join(parts)}</g>' if dusk else "".join(parts)

    behind = tinted(
        blurred(1, hills()),
        tree(-262, 140, 0.72, "#5fc060"),
        tree(270, 140, 0.8, "#7acb4f"),
        fence(),
        lawn(),
        path(),
        ground_shadow(20, 168, 330, 0.5),
    )
    home = at(*HOUSE_PLACE, house(), scale=0.98)
    if dusk:
        home = tinted(home) + at(0, 0, home, opacity=0.25) + at(*HOUSE_PLACE, lights(), scale=0.98)
    hedge = (
        (-228, 152, 26),
        (-184, 160, 21),
        (-140, 162, 19),
        (-96, 160, 22),
        (96, 160, 22),
        (140, 162, 19),
        (184, 160, 21),
        (228, 152, 26),
        (-600, 170, 36),
        (400, 162, 28),
        (-380, 162, 26),
    )
    before = tinted(
        shrubs(hedge),
        tree(-520, 215, 1.35, "#ff9dc0", "#fff0f4"),
        tree(540, 220, 1.42, "#4fb648"),
        flower_bed(-500, 338, 175, 1),
        flower_bed(500, 338, 175, 2),
    )
    return DUSK_TINT + sky(dusk) + behind + home + before + (fireflies() if dusk else "")


def fireflies():
    chance = random.Random(6)
    places = ((chance.uniform(-600, 600), chance.uniform(110, 320)) for _ in range(30))
    return "".join(glow(x, y, 10, "#fff08a", 0.6) + fill(oval(x, y, 1.6), WHITE) for x, y in places)


def pictures():
    yield Picture("backdrops/start", centred(WIDTH, HEIGHT), scene(dusk=False), density=1.2)
    yield Picture("backdrops/loading", centred(WIDTH, HEIGHT), scene(dusk=True), density=1.2)
